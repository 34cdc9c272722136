// SPDX-License-Identifier: MIT
#include "SessionStore.h"

#include "HandshakeTables.h"

#include <sodium.h>

using namespace Qt::StringLiterals;

SessionStore::Challenge SessionStore::newChallenge()
{
    unsigned char raw[16];
    randombytes_buf(raw, sizeof raw);
    Challenge c;
    // Hex digits only: the identifier can hold none of the challenge's or the reply's separators.
    c.sessionId
        = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(raw), sizeof raw).toHex());
    const int first = static_cast<int>(randombytes_uniform(HandshakeTables::kSize));
    const int second = static_cast<int>(randombytes_uniform(HandshakeTables::kSize));
    c.answer = u"Hello, Who I m : "_s + HandshakeTables::answerWord(first, second) + u" - "_s
        + c.sessionId;
    c.text = u":"_s + HandshakeTables::upperWords()[first] + u"+"_s
        + HandshakeTables::lowerWords()[second] + u"-"_s + c.sessionId;
    return c;
}
