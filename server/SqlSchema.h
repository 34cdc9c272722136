// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

namespace SqlSchema {

enum class Dialect { Sqlite, Postgres };

// The statements that bring a database at `version - 1` to `version`; versions start at 1.
QStringList migration(int version, Dialect dialect);
int latestVersion();

} // namespace SqlSchema
