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
// Costs one verify against a fixed hash: an unknown login then takes as long as a known one, so
// timing does not tell them apart.
void spendLikeAVerify(const QString &password);

} // namespace PasswordHash
