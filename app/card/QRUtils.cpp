// SPDX-License-Identifier: MIT
#include "QRUtils.h"

#include <QIODevice>

#include <zlib.h>

using namespace Qt::StringLiterals;

namespace {
constexpr int gzipWindowBits = 15 + 16; // zlib's way of asking for a gzip wrapper

// A card carries a few bytes. zlib's default state is about 256 KB, which costs more to set up
// (and, from the allocator, to map afresh on every call) than compressing them; a window no
// larger than the input and the smallest hash give the same kind of stream from a few KB.
int windowBitsFor(qsizetype inputSize)
{
    int bits = 9;
    while (bits < 15 && (qsizetype(1) << bits) < inputSize)
        ++bits;
    return bits + 16;
}
} // namespace

QByteArray QRUtils::Zip(const QString &str)
{
    const QByteArray input = StringToByteArray(str);
    z_stream zs {};
    const bool small = input.size() <= 4096;
    if (deflateInit2(&zs, Z_DEFAULT_COMPRESSION, Z_DEFLATED, windowBitsFor(input.size()),
                     small ? 1 : 8, Z_DEFAULT_STRATEGY)
        != Z_OK)
        return {};
    QByteArray out(qsizetype(deflateBound(&zs, uLong(input.size()))) + 32, Qt::Uninitialized);
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(input.constData()));
    zs.avail_in = uInt(input.size());
    zs.next_out = reinterpret_cast<Bytef *>(out.data());
    zs.avail_out = uInt(out.size());
    const int rc = deflate(&zs, Z_FINISH); // deflateBound guarantees one call suffices
    out.truncate(rc == Z_STREAM_END ? qsizetype(zs.total_out) : 0);
    deflateEnd(&zs);
    return out;
}

std::optional<QString> QRUtils::Unzip(const QByteArray &bytes, QString *error, qsizetype maxOutput)
{
    auto failWith = [error](const QString &why) -> std::optional<QString> {
        if (error)
            *error = why;
        return std::nullopt;
    };
    z_stream zs {};
    if (inflateInit2(&zs, gzipWindowBits) != Z_OK)
        return failWith(u"zlib could not start"_s);
    zs.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(bytes.constData()));
    zs.avail_in = uInt(bytes.size());
    QByteArray out;
    char buffer[4096];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef *>(buffer);
        zs.avail_out = sizeof buffer;
        rc = inflate(&zs, Z_NO_FLUSH);
        out.append(buffer, qsizetype(sizeof buffer - zs.avail_out));
        if (out.size() > maxOutput) {
            inflateEnd(&zs);
            return failWith(u"gzip stream inflates past %1 bytes"_s.arg(maxOutput));
        }
        if (rc == Z_BUF_ERROR && zs.avail_in == 0)
            break; // input ended before the stream did
    }
    const bool complete = rc == Z_STREAM_END && zs.avail_in == 0;
    const QString reason = zs.msg ? QString::fromLatin1(zs.msg) : QString();
    inflateEnd(&zs);
    if (!complete) {
        if (rc == Z_STREAM_END)
            return failWith(u"bytes after the end of the gzip stream"_s);
        return failWith(reason.isEmpty() ? u"truncated gzip stream"_s
                                         : u"not a gzip stream: "_s + reason);
    }
    if (error)
        error->clear();
    return ByteArrayToString(out);
}

bool QRUtils::CopyTo(QIODevice &src, QIODevice &dest)
{
    char buffer[4096];
    for (;;) {
        const qint64 n = src.read(buffer, sizeof buffer);
        if (n <= 0)
            return true;
        if (dest.write(buffer, n) != n)
            return false;
    }
}

QByteArray QRUtils::StringToByteArray(const QString &data)
{
    return data.toUtf8();
}

QString QRUtils::ByteArrayToString(const QByteArray &data)
{
    return QString::fromUtf8(data);
}
