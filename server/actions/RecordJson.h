// SPDX-License-Identifier: MIT
#pragma once

#include "StorageTypes.h"

#include <QByteArray>
#include <QList>

#include <optional>

// The JSON forms the app reads: members in declaration order, no white space, every text made
// wire-safe by WireText::jsonString. All JSON the server writes comes from here.
namespace RecordJson {

// UserInfo; "senha" is always "": a password never leaves the server.
QByteArray athlete(const Athlete &a);
// AcademiaInfo.
QByteArray academy(const Academy &a);
// The DATA array of GET_TOP_10_EVENTS.
QByteArray top10(const QList<Top10Event> &events);

// Reads a UserInfo text as the app sends it (members by name, missing ones empty); nothing when
// it is not a JSON object. The photo's numbers keep their low 8 bits, as the app reads them.
std::optional<Athlete> readAthlete(const QByteArray &json, QString *passwordOut = nullptr);

} // namespace RecordJson
