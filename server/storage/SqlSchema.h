// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QStringList>

namespace SqlSchema {

enum class Dialect { Sqlite, Postgres };

// The statements that bring a database at `version - 1` to `version`; versions start at 1.
QStringList migration(int version, Dialect dialect);
int latestVersion();

// A column that `version` makes unique. Rows that already share a value are the operator's to
// merge: the migration names them by id and stops instead of picking one.
struct UniqueColumn
{
    const char *what; // as the operator reads it, in Portuguese
    const char *table;
    const char *column;
    const char *rows; // "in" the table's rows, in Portuguese
};
QList<UniqueColumn> uniqueColumns(int version);
// The repeated values of `u` with the ids holding them, ordered by value then id.
QString duplicatesQuery(const UniqueColumn &u);

} // namespace SqlSchema
