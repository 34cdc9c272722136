// SPDX-License-Identifier: MIT
#include "RecordCodec.h"

#include <limits>

using namespace Qt::StringLiterals;

namespace RecordCodec {

bool skipNull(JsonReader &r)
{
    return r.peek() == JsonReader::Kind::Null && r.skipValue();
}

bool readValue(JsonReader &r, QString &out, Failure &)
{
    out.clear();
    return skipNull(r) || r.readString(out);
}

bool readValue(JsonReader &r, QList<qint32> &out, Failure &)
{
    out.clear();
    return skipNull(r) || r.readInt32Array(out);
}

bool readValue(JsonReader &r, QByteArray &out, Failure &)
{
    out.clear();
    if (skipNull(r))
        return true;
    QList<qint32> numbers;
    if (!r.readInt32Array(numbers))
        return false;
    out.resize(numbers.size());
    for (qsizetype i = 0; i < numbers.size(); ++i) {
        // Signed (-128..127) and unsigned (0..255) byte forms both occur; keep the low 8 bits.
        if (numbers[i] < -128 || numbers[i] > 255)
            return r.fail("element out of the byte range");
        out[i] = char(quint8(numbers[i]));
    }
    return true;
}

std::optional<QString> parseInto(QByteArrayView utf8,
                                 const std::function<bool(JsonReader &, Failure &)> &fill)
{
    if (utf8.isEmpty())
        return u"empty JSON text"_s;
    JsonReader r(utf8.data(), utf8.data() + utf8.size());
    if (r.peek() != JsonReader::Kind::Object)
        return u"not a JSON object"_s;
    Failure f;
    if (fill(r, f) && !r.atEnd())
        r.fail("unexpected text after the JSON object");
    if (!r.failed())
        return std::nullopt;
    const QString reason = QString::fromLatin1(r.error());
    if (f.member)
        return u"member \"%1\": %2"_s.arg(QString::fromLatin1(f.member), reason);
    return reason;
}

} // namespace RecordCodec
