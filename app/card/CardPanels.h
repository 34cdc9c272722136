// SPDX-License-Identifier: MIT
#pragma once

#include "PanelType.h"

class ImageModel;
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
} // namespace CardPanels
