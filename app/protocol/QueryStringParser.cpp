// SPDX-License-Identifier: MIT
#include "QueryStringParser.h"

#include "CoreLog.h"

#include <QLocale>

using namespace Qt::StringLiterals;

QList<QPair<QString, QString>> QueryStringParser::listOfParameters;

void QueryStringParser::Init(const QString &queryString)
{
    listOfParameters.clear();
    if (queryString.isNull()) {
        qCInfo(lcCore) << "QueryStringParser: no reply to parse";
        return;
    }
    const QStringView text(queryString);
    qsizetype pos = 0;
    for (;;) {
        qsizetype end = text.indexOf(u'&', pos);
        if (end < 0)
            end = text.size();
        const QStringView piece = text.sliced(pos, end - pos);
        const qsizetype eq = piece.indexOf(u'=');
        if (eq < 0) {
            // Only the position goes to the log: the piece may be part of a secret.
            qCInfo(lcCore) << "QueryStringParser: piece" << listOfParameters.size()
                           << "has no '=', parse stopped";
            return;
        }
        const qsizetype eq2 = piece.indexOf(u'=', eq + 1);
        const QStringView value
            = eq2 < 0 ? piece.sliced(eq + 1) : piece.sliced(eq + 1, eq2 - eq - 1);
        listOfParameters.append({piece.first(eq).toString(), value.toString()});
        if (end >= text.size())
            return;
        pos = end + 1;
    }
}

QString QueryStringParser::GetString(const QString &key)
{
    for (const auto &p : std::as_const(listOfParameters)) {
        if (p.first == key)
            return p.second;
    }
    return u""_s;
}

std::optional<int> QueryStringParser::GetInt(const QString &key)
{
    bool ok = false;
    const int v = GetString(key).trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

std::optional<float> QueryStringParser::GetFloat(const QString &key)
{
    bool ok = false;
    const float v = QLocale().toFloat(GetString(key).trimmed(), &ok);
    return ok ? std::optional<float>(v) : std::nullopt;
}

std::optional<bool> QueryStringParser::GetBool(const QString &key)
{
    const QString v = GetString(key).trimmed();
    if (v.compare(u"true"_s, Qt::CaseInsensitive) == 0)
        return true;
    if (v.compare(u"false"_s, Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}
