// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QPair>
#include <QString>

// A request's query string: pairs split at "&", key and value at the first "=", each side
// percent-decoded on its own, so an encoded "&" or "=" inside a value stays in that value.
class QueryParams
{
public:
    QueryParams() = default;
    static QueryParams parse(QByteArrayView query);

    bool contains(QStringView key) const;
    // The first pair's value; empty when the key is absent.
    QString value(QStringView key) const;
    const QList<QPair<QString, QString>> &pairs() const { return m_pairs; }

private:
    QList<QPair<QString, QString>> m_pairs;
};
