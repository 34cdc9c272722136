// SPDX-License-Identifier: MIT
#include "Handshake.h"

#include "HandshakeTables.h"

using namespace Qt::StringLiterals;

namespace Handshake {
namespace {

template<typename Table> int positionIn(const Table &table, const QString &word)
{
    for (int i = 0; i < HandshakeTables::kSize; ++i) {
        if (table[i] == word)
            return i;
    }
    return 0;
}

} // namespace

Challenge parseChallenge(const QString &text)
{
    Challenge c;
    const qsizetype colon = text.indexOf(u':');
    const qsizetype plus = text.indexOf(u'+');
    const qsizetype minus = text.indexOf(u'-');
    if (colon < 0 || plus < 0 || minus < 0 || !(colon < plus && plus < minus))
        return c;
    c.firstWord = text.mid(colon + 1, plus - colon - 1).trimmed();
    c.secondWord = text.mid(plus + 1, minus - plus - 1).trimmed();
    c.sessionId = text.mid(minus + 1).trimmed();
    c.valid = true;
    return c;
}

QString makeChallenge(const QString &firstWord, const QString &secondWord, const QString &sessionId)
{
    return u':' + firstWord + u'+' + secondWord + u'-' + sessionId;
}

int upperPosition(const QString &word)
{
    return positionIn(HandshakeTables::upperWords(), word);
}

int lowerPosition(const QString &word)
{
    return positionIn(HandshakeTables::lowerWords(), word);
}

QString answerFor(const Challenge &challenge, const QString &wholeText)
{
    QString word = HandshakeTables::answerWord(upperPosition(challenge.firstWord),
                                               lowerPosition(challenge.secondWord));
    if (word.isEmpty())
        word = wholeText;
    QString id = challenge.sessionId;
    id.remove(u'#');
    return u"Hello, Who I m : "_s + word + u" - "_s + id;
}

} // namespace Handshake
