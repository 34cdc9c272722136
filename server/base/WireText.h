// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Stored texts come from users and may hold anything; a reply value must never add a pair, end
// one early, split a list row or look like a session-expired word to the app's transport.
namespace WireText {

// A plain reply value: "&" and "=" become the full-width look-alikes U+FF06 and U+FF1D;
// "<html>"/"</html>" (which the app strips) and the words "USER_NOT_AUTHENTICATE" and
// "USER_ID_NOT_FOUND" (which end its session) get full-width brackets and low lines.
QString plain(const QString &text);
// A field inside a "*"-terminated list row: as plain, and also "-" becomes U+2010 (hyphen) and
// "*" U+2217 (asterisk operator).
QString listField(const QString &text);
// A list value: every row's fields joined by "-", each row followed by "*".
QString list(const QList<QStringList> &rows);
// A quoted JSON string in UTF-8; "&", "=", "<" and ">" and the underscores of the two
// session-expired words are written as \u escapes, which JSON readers turn back into the
// original text.
QByteArray jsonString(const QString &text);

} // namespace WireText
