// SPDX-License-Identifier: MIT
#pragma once

#include <QList>

class Storage;
class QString;

// The demo data set (`--seed demo`), loaded only into an empty database.
namespace DemoSeed {

bool load(Storage &storage, QString *error);

// Parts of load(): the belt knowledge texts, and the five competition events with the given
// athletes' event and graduation history.
bool loadBeltTexts(Storage &storage, QString *error);
bool loadCompetitions(Storage &storage, const QList<qint64> &athleteIds, QString *error);

} // namespace DemoSeed
