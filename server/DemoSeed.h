// SPDX-License-Identifier: MIT
#pragma once

class Storage;
class QString;

// The demo data set (`--seed demo`), loaded only into an empty database.
namespace DemoSeed {

bool load(Storage &storage, QString *error);

} // namespace DemoSeed
