// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// Builds a reply text "KEY=value&KEY=value". Keys are the protocol's own constants; values go
// through WireText unless they were built by it already (JSON texts, lists).
class ReplyBuilder
{
public:
    ReplyBuilder &add(const char *key, const QString &value);
    // For a value that WireText made safe already (a JSON text or a list).
    ReplyBuilder &addSafe(const char *key, const QByteArray &utf8Value);
    QByteArray text() const { return m_text; }

    static QByteArray success();
    static QByteArray fail(const QString &error);
    // The reply the app's transport turns into "session expired": any request with an unknown,
    // unauthenticated or dropped session.
    static QByteArray notAuthenticated();

private:
    QByteArray m_text;
};
