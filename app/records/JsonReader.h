// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <string>
#include <string_view>

// Strict RFC 8259 reader over UTF-8 text, pulling values straight into record members.
// Hand-written because the athlete record is dominated by its photo, tens of thousands of small
// integers, and every general parser measured here (simdjson's DOM, Boost.JSON, nlohmann; see
// bench/records) spends most of its time building a tree of numbers that we copy out again.
// On failure it stops at the first fault and keeps the reason; it never reads past the end.
class JsonReader
{
public:
    enum class Kind { Object, Array, String, Number, Bool, Null, End, Invalid };

    JsonReader(const char *begin, const char *end)
        : m_p(begin)
        , m_end(end)
    {
    }

    Kind peek(); // skips white space, then classifies the next value
    bool failed() const { return m_error != nullptr; }
    const char *error() const { return m_error; }
    bool fail(const char *reason);

    // Objects: beginObject(), then nextKey() until it returns false, reading or skipping one
    // value after each key. Arrays: beginArray(), then nextElement() before each element. The
    // caller keeps `first` (true before the first member or element) for each open container.
    bool beginObject();
    bool nextKey(bool &first, std::string &key);
    bool beginArray();
    bool nextElement(bool &first);

    bool readString(QString &out);
    bool readInt64(qint64 &out); // integers only: a fraction or exponent is the wrong type
    bool readInt32Array(QList<qint32> &out);
    bool skipValue();
    bool atEnd(); // only white space left

private:
    bool skipWhitespace();
    bool readRawString(std::string &out);
    bool skipNumber();
    bool skipLiteral(std::string_view word);
    bool skipValue(int depth);

    const char *m_p;
    const char *m_end;
    const char *m_error = nullptr;
    std::string m_scratch;
};
