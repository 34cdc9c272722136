// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The pure half of the session handshake, shared by the app and the server.
namespace Handshake {

struct Challenge
{
    QString firstWord;
    QString secondWord;
    QString sessionId;
    bool valid = false;
};

// ":" first word "+" second word "-" session identifier; only the first of each sign counts,
// and they must come in that order. White space around each part is ignored.
Challenge parseChallenge(const QString &text);

// Builds the challenge text the server sends.
QString makeChallenge(const QString &firstWord, const QString &secondWord,
                      const QString &sessionId);

// The answer to a parsed challenge: "Hello, Who I m : " + word + " - " + identifier without "#".
// `wholeText` is the challenge as received, used when the selector is out of range.
QString answerFor(const Challenge &challenge, const QString &wholeText);

// Position of a word in a table: first exact match, 0 when absent.
int upperPosition(const QString &word);
int lowerPosition(const QString &word);

} // namespace Handshake
