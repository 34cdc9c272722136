// SPDX-License-Identifier: MIT
#pragma once

// Private to the records library: the reflection-driven reader and writer. The member lists come
// from BOOST_DESCRIBE_STRUCT in each record's .cpp, so a JSON member name can only ever be the
// C++ member's own name and the order is the declaration order.

#include "JsonReader.h"
#include "JsonWriter.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>

#include <functional>
#include <optional>
#include <string_view>
#include <type_traits>

namespace RecordCodec {

template<class T> constexpr bool isDescribed = boost::describe::has_describe_members<T>::value;

template<class T, class Fn> void forEachMember(Fn &&fn)
{
    boost::mp11::mp_for_each<boost::describe::describe_members<T, boost::describe::mod_public>>(fn);
}

// --- writing -------------------------------------------------------------------------------

template<class T> void write(JsonWriter &w, const T &record);

inline void writeValue(JsonWriter &w, const QString &v)
{
    w.value(v);
}
inline void writeValue(JsonWriter &w, const QList<qint32> &v)
{
    w.value(v);
}
inline void writeValue(JsonWriter &w, const QByteArray &v)
{
    w.byteValues(v);
}

template<class T>
requires isDescribed<T>
void writeValue(JsonWriter &w, const QList<T> &list)
{
    w.put('[');
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (i)
            w.put(',');
        write(w, list.at(i));
    }
    w.put(']');
}

template<class T> void write(JsonWriter &w, const T &record)
{
    w.put('{');
    bool first = true;
    forEachMember<T>([&](auto member) {
        if (!first)
            w.put(',');
        first = false;
        w.key(member.name);
        writeValue(w, record.*member.pointer);
    });
    w.put('}');
}

template<class T> QByteArray toJson(const T &record, qsizetype expectedSize = 256)
{
    JsonWriter w(expectedSize);
    write(w, record);
    return w.take();
}

// --- reading -------------------------------------------------------------------------------

struct Failure
{
    const char *member = nullptr; // innermost member being read, when known
};

// JSON null counts as the member being absent, since the server's serialiser may write a missing
// text or array as null; every other wrong type is an error.
bool skipNull(JsonReader &r);

bool readValue(JsonReader &r, QString &out, Failure &f);
bool readValue(JsonReader &r, QList<qint32> &out, Failure &f);
bool readValue(JsonReader &r, QByteArray &out, Failure &f);

template<class T> bool readObject(JsonReader &r, T &out, Failure &f);

template<class T>
requires isDescribed<T>
bool readValue(JsonReader &r, QList<T> &out, Failure &f)
{
    out.clear();
    if (skipNull(r))
        return true;
    if (!r.beginArray())
        return false;
    for (bool first = true; r.nextElement(first);) {
        T item;
        if (!readObject(r, item, f)) // f names the innermost member that failed
            return false;
        out.append(std::move(item));
    }
    return !r.failed();
}

template<class T> bool readObject(JsonReader &r, T &out, Failure &f)
{
    if (!r.beginObject())
        return false;
    std::string key;
    for (bool first = true; r.nextKey(first, key);) {
        bool matched = false;
        bool ok = true;
        forEachMember<T>([&](auto member) {
            if (matched || key != std::string_view(member.name))
                return;
            matched = true;
            f.member = member.name;
            ok = readValue(r, out.*member.pointer, f);
            if (ok)
                f.member = nullptr;
        });
        if (!matched)
            ok = r.skipValue(); // unknown members are ignored
        if (!ok)
            return false;
    }
    return !r.failed();
}

// Reads one top-level JSON object. Empty input, anything but an object, a truncated text,
// trailing tokens or a member of the wrong type give the reason instead.
std::optional<QString> parseInto(QByteArrayView utf8,
                                 const std::function<bool(JsonReader &, Failure &)> &fill);

template<class T> std::optional<T> fromJson(QByteArrayView utf8, QString *error)
{
    T record;
    auto failure = parseInto(
        utf8, [&record](JsonReader &r, Failure &f) { return readObject(r, record, f); });
    if (failure) {
        if (error)
            *error = *failure;
        return std::nullopt;
    }
    if (error)
        error->clear();
    return record;
}

} // namespace RecordCodec
