// SPDX-License-Identifier: MIT
#pragma once

#include "ActionContext.h"
#include "ReplyBuilder.h"

#include <QByteArray>
#include <QString>

#include <initializer_list>
#include <optional>

// Reading request values the way every action does.
namespace ActionHelpers {

// The first of `keys` that the request lacks, as a failure reply.
inline std::optional<QByteArray> missingKey(const ActionContext &ctx,
                                            std::initializer_list<const char16_t *> keys)
{
    for (const char16_t *k : keys) {
        const QString key = QString::fromUtf16(k);
        if (!ctx.params.contains(key))
            return ReplyBuilder::fail(QStringLiteral("Campo obrigatório ausente: ") + key);
    }
    return std::nullopt;
}

// An identifier as the app sends it: digits, maybe blank-padded; empty reads as 0.
inline std::optional<qint64> idParam(const ActionContext &ctx, QStringView key)
{
    const QString v = ctx.param(key).trimmed();
    if (v.isEmpty())
        return 0;
    bool ok = false;
    const qint64 id = v.toLongLong(&ok);
    if (!ok || id < 0)
        return std::nullopt;
    return id;
}

// A refusal for the panels that show MSG_ERROR; ERROR carries the same text for the others.
inline QByteArray failMessage(const QString &why)
{
    return ReplyBuilder()
        .add("STATUS", QStringLiteral("FAIL"))
        .add("MSG_ERROR", why)
        .add("ERROR", why)
        .text();
}

// A request value fit to be named back in a refusal: short and free of control characters.
// Anything else is left out, so a reply never carries a large or line-breaking text that
// came from outside.
inline bool echoable(const QString &value)
{
    if (value.size() > 100)
        return false;
    for (QChar c : value)
        if (c.category() == QChar::Other_Control || c.category() == QChar::Other_Format
            || c.category() == QChar::Separator_Line || c.category() == QChar::Separator_Paragraph)
            return false;
    return true;
}

// The request's SIZE against the body it came with.
inline bool sizeMatches(const ActionContext &ctx)
{
    bool ok = false;
    const qint64 size = ctx.param(u"SIZE").trimmed().toLongLong(&ok);
    return ok && size == ctx.request.body.size();
}

} // namespace ActionHelpers
