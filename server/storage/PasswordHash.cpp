// SPDX-License-Identifier: MIT
#include "PasswordHash.h"

#include <sodium.h>

namespace PasswordHash {
namespace {
// Argon2id with t=2 and 19 MiB: the memory-hard setting recommended for interactive logins;
// libsodium's own "interactive" preset takes 64 MiB per hash, which 50 logins at once would
// turn into 3 GiB.
constexpr unsigned long long kOps = 2;
constexpr std::size_t kMem = std::size_t {19} * 1024 * 1024;
} // namespace

bool initialise()
{
    return sodium_init() >= 0;
}

QString hash(const QString &password)
{
    const QByteArray pw = password.toUtf8();
    char out[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(out, pw.constData(), static_cast<unsigned long long>(pw.size()), kOps,
                          kMem)
        != 0)
        return {};
    return QString::fromLatin1(out);
}

bool verify(const QString &hash, const QString &password)
{
    if (hash.isEmpty())
        return false;
    const QByteArray h = hash.toLatin1();
    const QByteArray pw = password.toUtf8();
    return crypto_pwhash_str_verify(h.constData(), pw.constData(),
                                    static_cast<unsigned long long>(pw.size()))
        == 0;
}

void spendLikeAVerify(const QString &password)
{
    static const QString dummy = hash(QStringLiteral("dorvel-dummy-password"));
    verify(dummy, password);
}

} // namespace PasswordHash
