// SPDX-License-Identifier: MIT
// Any reply the app may receive: the parser, the typed reads and the handshake must take it
// without a crash or an endless loop.
#include "Handshake.h"
#include "QueryStringParser.h"
#include "QuietLog.h"

#include <QString>

#include <cstdint>

using namespace Qt::StringLiterals;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString reply = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    QueryStringParser::Init(reply);
    for (const QString &key :
         {u"STATUS"_s, u"ERROR"_s, u"DATA"_s, u"MESSAGE"_s, u"TOTAL_MUSICAS"_s}) {
        (void)QueryStringParser::GetString(key);
        (void)QueryStringParser::GetInt(key);
        (void)QueryStringParser::GetFloat(key);
        (void)QueryStringParser::GetBool(key);
    }
    const Handshake::Challenge challenge = Handshake::parseChallenge(reply);
    if (challenge.valid)
        (void)Handshake::answerFor(challenge, reply);
    return 0;
}
