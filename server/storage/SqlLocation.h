// SPDX-License-Identifier: MIT
#pragma once

#include "SqlStorage.h"

#include <optional>

// "postgresql://user:pw@host:port/db?opts" or an SQLite file name, as the connection settings.
std::optional<SqlStorage::Config> sqlConfigOf(const QString &location, QString *error);
