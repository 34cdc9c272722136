// SPDX-License-Identifier: MIT
#include "JsonReader.h"

#include <QStringDecoder>

#include <limits>

namespace {

constexpr int maxDepth = 256;

inline bool isSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\r' || c == '\t';
}

inline bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

void appendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += char(c);
    } else if (c < 0x800) {
        out += char(0xC0 | (c >> 6));
        out += char(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += char(0xE0 | (c >> 12));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    } else {
        out += char(0xF0 | (c >> 18));
        out += char(0x80 | ((c >> 12) & 0x3F));
        out += char(0x80 | ((c >> 6) & 0x3F));
        out += char(0x80 | (c & 0x3F));
    }
}

} // namespace

bool JsonReader::fail(const char *reason)
{
    if (!m_error)
        m_error = reason;
    m_p = m_end;
    return false;
}

bool JsonReader::skipWhitespace()
{
    while (m_p < m_end && isSpace(*m_p))
        ++m_p;
    return m_p < m_end;
}

JsonReader::Kind JsonReader::peek()
{
    if (m_error)
        return Kind::Invalid;
    if (!skipWhitespace())
        return Kind::End;
    switch (*m_p) {
    case '{':
        return Kind::Object;
    case '[':
        return Kind::Array;
    case '"':
        return Kind::String;
    case 't':
    case 'f':
        return Kind::Bool;
    case 'n':
        return Kind::Null;
    default:
        return (*m_p == '-' || isDigit(*m_p)) ? Kind::Number : Kind::Invalid;
    }
}

bool JsonReader::beginObject()
{
    if (peek() != Kind::Object)
        return fail("expected an object");
    ++m_p;
    return true;
}

bool JsonReader::nextKey(bool &first, std::string &key)
{
    if (!skipWhitespace())
        return fail("truncated text");
    if (*m_p == '}') {
        ++m_p;
        return false;
    }
    if (!first) {
        if (*m_p != ',')
            return fail("expected ',' or '}'");
        ++m_p;
        if (!skipWhitespace())
            return fail("truncated text");
    }
    first = false;
    if (*m_p != '"')
        return fail("expected a member name");
    if (!readRawString(key))
        return false;
    if (!skipWhitespace())
        return fail("truncated text");
    if (*m_p != ':')
        return fail("expected ':'");
    ++m_p;
    return true;
}

bool JsonReader::beginArray()
{
    if (peek() != Kind::Array)
        return fail("expected an array");
    ++m_p;
    return true;
}

bool JsonReader::nextElement(bool &first)
{
    if (!skipWhitespace())
        return fail("truncated text");
    if (*m_p == ']') {
        ++m_p;
        return false;
    }
    if (!first) {
        if (*m_p != ',')
            return fail("expected ',' or ']'");
        ++m_p;
        if (!skipWhitespace())
            return fail("truncated text");
        if (*m_p == ']')
            return fail("expected a value");
    }
    first = false;
    return true;
}

bool JsonReader::readRawString(std::string &out)
{
    out.clear();
    ++m_p; // opening quote
    for (;;) {
        const char *run = m_p;
        while (m_p < m_end && *m_p != '"' && *m_p != '\\' && quint8(*m_p) >= 0x20)
            ++m_p;
        out.append(run, size_t(m_p - run));
        if (m_p >= m_end)
            return fail("truncated text");
        const char c = *m_p++;
        if (c == '"')
            return true;
        if (c != '\\')
            return fail("control character in a string");
        if (m_p >= m_end)
            return fail("truncated text");
        switch (*m_p++) {
        case '"':
            out += '"';
            break;
        case '\\':
            out += '\\';
            break;
        case '/':
            out += '/';
            break;
        case 'b':
            out += '\b';
            break;
        case 'f':
            out += '\f';
            break;
        case 'n':
            out += '\n';
            break;
        case 'r':
            out += '\r';
            break;
        case 't':
            out += '\t';
            break;
        case 'u': {
            auto hex4 = [this](char32_t &v) {
                if (m_end - m_p < 4)
                    return false;
                v = 0;
                for (int i = 0; i < 4; ++i) {
                    const int h = hexValue(*m_p++);
                    if (h < 0)
                        return false;
                    v = (v << 4) | char32_t(h);
                }
                return true;
            };
            char32_t cp = 0;
            if (!hex4(cp))
                return fail("bad \\u escape");
            if (cp >= 0xDC00 && cp <= 0xDFFF)
                return fail("lone surrogate in a \\u escape");
            if (cp >= 0xD800 && cp <= 0xDBFF) {
                char32_t low = 0;
                if (m_end - m_p < 2 || m_p[0] != '\\' || m_p[1] != 'u')
                    return fail("lone surrogate in a \\u escape");
                m_p += 2;
                if (!hex4(low) || low < 0xDC00 || low > 0xDFFF)
                    return fail("lone surrogate in a \\u escape");
                cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
            }
            appendUtf8(out, cp);
            break;
        }
        default:
            return fail("bad escape in a string");
        }
    }
}

bool JsonReader::readString(QString &out)
{
    if (peek() != Kind::String)
        return fail("expected a string");
    if (!readRawString(m_scratch))
        return false;
    bool ascii = true;
    for (char c : m_scratch)
        ascii &= quint8(c) < 0x80;
    if (ascii) {
        out = QString::fromLatin1(m_scratch.data(), qsizetype(m_scratch.size()));
        return true;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    out = decoder.decode(QByteArrayView(m_scratch.data(), qsizetype(m_scratch.size())));
    if (decoder.hasError())
        return fail("invalid UTF-8 in a string");
    return true;
}

bool JsonReader::readInt64(qint64 &out)
{
    if (peek() != Kind::Number)
        return fail("expected a number");
    const bool negative = *m_p == '-';
    if (negative)
        ++m_p;
    if (m_p >= m_end || !isDigit(*m_p))
        return fail("bad number");
    quint64 magnitude = 0;
    int digits = 0;
    if (*m_p == '0') {
        ++m_p;
        digits = 1;
    } else {
        while (m_p < m_end && isDigit(*m_p)) {
            if (++digits <= 19)
                magnitude = magnitude * 10 + quint64(*m_p - '0');
            ++m_p;
        }
    }
    if (m_p < m_end && (*m_p == '.' || *m_p == 'e' || *m_p == 'E'))
        return fail("expected a whole number");
    constexpr auto limit = quint64(std::numeric_limits<qint64>::max());
    if (digits > 19 || magnitude > limit + (negative ? 1 : 0))
        return fail("number out of range");
    out = negative ? qint64(0 - magnitude) : qint64(magnitude);
    return true;
}

bool JsonReader::readInt32Array(QList<qint32> &out)
{
    if (!beginArray())
        return false;
    out.clear();
    if (!skipWhitespace())
        return fail("truncated text");
    if (*m_p == ']') {
        ++m_p;
        return true;
    }
    // The photo's hot loop: elements go into a buffer grown by doubling, and a compact unsigned
    // element ("255") is read in place; anything else (sign, long numbers, faults) takes
    // readInt64 for that one element.
    qsizetype n = 0;
    out.resize(64);
    qint32 *dst = out.data();
    for (;;) {
        const char *p = m_p;
        const char *q = p;
        quint32 fast = 0;
        while (q < m_end && isDigit(*q) && q - p < 9)
            fast = fast * 10 + quint32(*q++ - '0');
        qint64 v = fast;
        const bool compact = q > p && q < m_end && !isDigit(*q) && *q != '.' && *q != 'e'
            && *q != 'E' && (*p != '0' || q - p == 1);
        if (compact) {
            m_p = q;
        } else {
            if (!readInt64(v))
                break;
            if (v < std::numeric_limits<qint32>::min() || v > std::numeric_limits<qint32>::max()) {
                fail("element out of the 32-bit range");
                break;
            }
        }
        if (n == out.size()) {
            out.resize(n * 2);
            dst = out.data();
        }
        dst[n++] = qint32(v);
        if (m_p < m_end && *m_p == ',' && m_p + 1 < m_end && isDigit(m_p[1])) {
            ++m_p; // the common case, without the general separator logic
            continue;
        }
        if (!skipWhitespace()) {
            fail("truncated text");
            break;
        }
        if (*m_p == ']') {
            ++m_p;
            out.resize(n);
            return true;
        }
        if (*m_p != ',') {
            fail("expected ',' or ']'");
            break;
        }
        ++m_p;
        if (!skipWhitespace()) {
            fail("truncated text");
            break;
        }
        if (*m_p == ']') {
            fail("expected a value");
            break;
        }
    }
    out.clear();
    return false;
}

bool JsonReader::skipNumber()
{
    if (m_p < m_end && *m_p == '-')
        ++m_p;
    if (m_p >= m_end || !isDigit(*m_p))
        return fail("bad number");
    if (*m_p == '0')
        ++m_p;
    else
        while (m_p < m_end && isDigit(*m_p))
            ++m_p;
    if (m_p < m_end && *m_p == '.') {
        ++m_p;
        if (m_p >= m_end || !isDigit(*m_p))
            return fail("bad number");
        while (m_p < m_end && isDigit(*m_p))
            ++m_p;
    }
    if (m_p < m_end && (*m_p == 'e' || *m_p == 'E')) {
        ++m_p;
        if (m_p < m_end && (*m_p == '+' || *m_p == '-'))
            ++m_p;
        if (m_p >= m_end || !isDigit(*m_p))
            return fail("bad number");
        while (m_p < m_end && isDigit(*m_p))
            ++m_p;
    }
    return true;
}

bool JsonReader::skipLiteral(std::string_view word)
{
    if (size_t(m_end - m_p) < word.size() || std::string_view(m_p, word.size()) != word)
        return fail("bad literal");
    m_p += word.size();
    return true;
}

bool JsonReader::skipValue()
{
    return skipValue(0);
}

bool JsonReader::skipValue(int depth)
{
    if (depth > maxDepth)
        return fail("nested too deeply");
    switch (peek()) {
    case Kind::Object:
        beginObject();
        for (bool first = true; nextKey(first, m_scratch);)
            if (!skipValue(depth + 1))
                return false;
        return !failed();
    case Kind::Array:
        beginArray();
        for (bool first = true; nextElement(first);)
            if (!skipValue(depth + 1))
                return false;
        return !failed();
    case Kind::String:
        return readRawString(m_scratch);
    case Kind::Number:
        return skipNumber();
    case Kind::Bool:
        return skipLiteral(*m_p == 't' ? "true" : "false");
    case Kind::Null:
        return skipLiteral("null");
    case Kind::End:
        return fail("truncated text");
    case Kind::Invalid:
        return fail("unexpected character");
    }
    return fail("unexpected character");
}

bool JsonReader::atEnd()
{
    return !failed() && !skipWhitespace();
}
