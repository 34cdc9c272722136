// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Argon2id through libsodium, in its self-describing string form.
namespace PasswordHash {

// Calls sodium_init(); false when libsodium cannot run.
bool initialise();
QString hash(const QString &password);
// False for an empty hash (a record that has no password cannot be logged into).
bool verify(const QString &hash, const QString &password);

} // namespace PasswordHash
