// SPDX-License-Identifier: MIT
#pragma once

#include "PanelType.h"

#include <QColor>

class ImageModel;
class TextLabel;
class UserInfo;

// What both sides of the card share.
namespace CardPanels {
// The current athlete record; an empty one is made when there is none yet.
const UserInfo &currentUser();
void showPanel(PanelType type);
void setFullBrightness(bool on);
// The record's photo into `view`; a record without one, or one that does not decode, leaves the
// view as it was.
void showPhoto(const UserInfo &user, ImageModel *view);
// Whether the annuity is paid for this year, at a glance: "Anuidade em dia" in green or
// "Anuidade vencida" in red; hidden when the record names no year.
void showAnnuityStatus(const UserInfo &user, TextLabel *label);
// The colour of that verdict; invalid (the theme's text colour) without one.
QColor annuityColor(const UserInfo &user);
inline const QColor kCurrentColor {0x1e, 0x7d, 0x32};
inline const QColor kOverdueColor {0xc8, 0x10, 0x2e};
} // namespace CardPanels
