// SPDX-License-Identifier: MIT
#include "QueryParams.h"

#include "PercentEncoding.h"

QueryParams QueryParams::parse(QByteArrayView query)
{
    QueryParams out;
    qsizetype start = 0;
    while (start <= query.size()) {
        qsizetype end = query.indexOf('&', start);
        if (end < 0)
            end = query.size();
        const QByteArrayView piece = query.sliced(start, end - start);
        if (!piece.isEmpty()) {
            const qsizetype eq = piece.indexOf('=');
            if (eq < 0)
                out.m_pairs.append({PercentEncoding::decode(piece), QString()});
            else
                out.m_pairs.append({PercentEncoding::decode(piece.first(eq)),
                                    PercentEncoding::decode(piece.sliced(eq + 1))});
        }
        start = end + 1;
    }
    return out;
}

bool QueryParams::contains(QStringView key) const
{
    for (const auto &p : m_pairs)
        if (p.first == key)
            return true;
    return false;
}

QString QueryParams::value(QStringView key) const
{
    for (const auto &p : m_pairs)
        if (p.first == key)
            return p.second;
    return {};
}
