// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

class QIODevice;

// Text, UTF-8 and gzip (RFC 1952) conversions behind the card's QR code.
class QRUtils
{
public:
    // The gzip stream of the UTF-8 bytes of str, zlib's default level and header.
    static QByteArray Zip(const QString &str);
    // The UTF-8 text the gzip stream decompresses to. No text (and the reason in *error) for
    // bytes that are not one complete gzip stream, or that would inflate past maxOutput: a
    // scanned code is outside input and must not be able to make us allocate without bound.
    static std::optional<QString> Unzip(const QByteArray &bytes, QString *error = nullptr,
                                        qsizetype maxOutput = 1 << 20);
    // Copies the rest of src into dest, 4096 bytes at a time; false when a write fails.
    static bool CopyTo(QIODevice &src, QIODevice &dest);
    static QByteArray StringToByteArray(const QString &data);
    static QString ByteArrayToString(const QByteArray &data);
};
