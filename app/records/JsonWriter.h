// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstring>

// Compact JSON writer for the records: no white space, members in the order the caller writes
// them. It writes straight into one growing buffer because the photo array (tens of thousands of
// numbers) dominates every athlete record and a per-token allocation would cost more than the
// digits themselves.
class JsonWriter
{
public:
    explicit JsonWriter(qsizetype expectedSize = 256);

    void put(char c)
    {
        reserve(1);
        m_buf[m_pos++] = c;
    }
    // A member name: a constant ASCII identifier, so it needs no escaping.
    void key(const char *name);
    void value(const QString &text);
    void value(const QList<qint32> &numbers);
    void byteValues(const QByteArray &bytes); // each byte as an unsigned number 0..255

    QByteArray take();

private:
    void reserve(qsizetype n)
    {
        if (m_pos + n > m_buf.size())
            grow(n);
    }
    void grow(qsizetype n);

    QByteArray m_buf;
    qsizetype m_pos = 0;
};
