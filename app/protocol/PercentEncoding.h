// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QString>

// Values are percent-encoded byte by byte over their UTF-8 form, keeping only the RFC 3986
// unreserved characters, so an encoded value can never add a pair, end one early or look like a
// "#KEY#" placeholder.
namespace PercentEncoding {

QString encode(const QString &value);
QByteArray encodeBytes(QByteArrayView utf8);
// Decodes %XX sequences (invalid ones are kept as they stand) and reads the result as UTF-8.
// "+" is kept as a plus sign: the app never sends form encoding.
QString decode(QByteArrayView encoded);

} // namespace PercentEncoding
