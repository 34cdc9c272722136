// SPDX-License-Identifier: MIT
#include "ReplyBuilder.h"

#include "WireText.h"

using namespace Qt::StringLiterals;

ReplyBuilder &ReplyBuilder::add(const char *key, const QString &value)
{
    return addSafe(key, WireText::plain(value).toUtf8());
}

ReplyBuilder &ReplyBuilder::addSafe(const char *key, const QByteArray &utf8Value)
{
    if (!m_text.isEmpty())
        m_text += '&';
    m_text += key;
    m_text += '=';
    m_text += utf8Value;
    return *this;
}

QByteArray ReplyBuilder::success()
{
    return QByteArrayLiteral("STATUS=SUCCESS");
}

QByteArray ReplyBuilder::fail(const QString &error)
{
    return ReplyBuilder().add("STATUS", u"FAIL"_s).add("ERROR", error).text();
}

QByteArray ReplyBuilder::notAuthenticated()
{
    return ReplyBuilder()
        .addSafe("STATUS", QByteArrayLiteral("USER_NOT_AUTHENTICATE"))
        .add("ERROR", u"Sessão inexistente ou expirada"_s)
        .text();
}
