// SPDX-License-Identifier: MIT
#include "JsonWriter.h"

#include <charconv>

JsonWriter::JsonWriter(qsizetype expectedSize)
{
    m_buf.resize(qMax<qsizetype>(expectedSize, 64));
}

void JsonWriter::grow(qsizetype n)
{
    m_buf.resize(qMax(m_buf.size() * 2, m_pos + n));
}

void JsonWriter::key(const char *name)
{
    const auto len = qsizetype(std::strlen(name));
    reserve(len + 3);
    char *p = m_buf.data() + m_pos;
    *p++ = '"';
    std::memcpy(p, name, size_t(len));
    p += len;
    *p++ = '"';
    *p++ = ':';
    m_pos += len + 3;
}

void JsonWriter::value(const QString &text)
{
    // Worst case per UTF-16 unit: a control character as \u00XX (6 bytes).
    reserve(text.size() * 6 + 2);
    char *p = m_buf.data() + m_pos;
    *p++ = '"';
    const auto *s = reinterpret_cast<const char16_t *>(text.utf16());
    const char16_t *end = s + text.size();
    static const char hex[] = "0123456789abcdef";
    while (s < end) {
        char32_t c = *s++;
        if (c < 0x80) {
            if (c == u'"' || c == u'\\') {
                *p++ = '\\';
                *p++ = char(c);
            } else if (c < 0x20) {
                *p++ = '\\';
                switch (c) {
                case u'\n':
                    *p++ = 'n';
                    break;
                case u'\r':
                    *p++ = 'r';
                    break;
                case u'\t':
                    *p++ = 't';
                    break;
                case u'\b':
                    *p++ = 'b';
                    break;
                case u'\f':
                    *p++ = 'f';
                    break;
                default:
                    *p++ = 'u';
                    *p++ = '0';
                    *p++ = '0';
                    *p++ = hex[c >> 4];
                    *p++ = hex[c & 0xF];
                }
            } else {
                *p++ = char(c);
            }
            continue;
        }
        if (c >= 0xD800 && c <= 0xDFFF) {
            // A lone surrogate has no UTF-8 form; the replacement character keeps the output valid.
            if (c <= 0xDBFF && s < end && *s >= 0xDC00 && *s <= 0xDFFF)
                c = 0x10000 + ((c - 0xD800) << 10) + (*s++ - 0xDC00);
            else
                c = 0xFFFD;
        }
        if (c < 0x800) {
            *p++ = char(0xC0 | (c >> 6));
            *p++ = char(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            *p++ = char(0xE0 | (c >> 12));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
            *p++ = char(0x80 | (c & 0x3F));
        } else {
            *p++ = char(0xF0 | (c >> 18));
            *p++ = char(0x80 | ((c >> 12) & 0x3F));
            *p++ = char(0x80 | ((c >> 6) & 0x3F));
            *p++ = char(0x80 | (c & 0x3F));
        }
    }
    *p++ = '"';
    m_pos = p - m_buf.data();
}

void JsonWriter::value(const QList<qint32> &numbers)
{
    // 11 bytes per number ("-2147483648") and its comma.
    reserve(numbers.size() * 12 + 2);
    char *p = m_buf.data() + m_pos;
    *p++ = '[';
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        if (i)
            *p++ = ',';
        p = std::to_chars(p, p + 11, numbers.at(i)).ptr;
    }
    *p++ = ']';
    m_pos = p - m_buf.data();
}

void JsonWriter::byteValues(const QByteArray &bytes)
{
    reserve(bytes.size() * 4 + 2);
    char *p = m_buf.data() + m_pos;
    *p++ = '[';
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (i)
            *p++ = ',';
        p = std::to_chars(p, p + 3, quint8(bytes.at(i))).ptr;
    }
    *p++ = ']';
    m_pos = p - m_buf.data();
}

QByteArray JsonWriter::take()
{
    m_buf.truncate(m_pos);
    m_pos = 0;
    return std::exchange(m_buf, {});
}
