// SPDX-License-Identifier: MIT
// The server's side of outside input: any request query parses, every pair survives being
// encoded and parsed again, and no stored text can come out of the reply writers holding a
// character that would break the reply's framing or end the app's session.
#include "PercentEncoding.h"
#include "QueryParams.h"
#include "QuietLog.h"
#include "WireText.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <cstdint>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

void check(bool ok)
{
    if (!ok)
        std::abort();
}

bool breaksFraming(const QString &s)
{
    return s.contains(u'&') || s.contains(u'=') || s.contains(u"USER_NOT_AUTHENTICATE"_s)
        || s.contains(u"USER_ID_NOT_FOUND"_s) || s.contains(u"<html>"_s)
        || s.contains(u"</html>"_s);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView input(reinterpret_cast<const char *>(data), qsizetype(size));
    const QueryParams params = QueryParams::parse(input);
    QByteArray again;
    for (const auto &[key, value] : params.pairs())
        again += '&' + PercentEncoding::encodeBytes(key.toUtf8()) + '='
            + PercentEncoding::encodeBytes(value.toUtf8());
    if (!again.isEmpty())
        again.remove(0, 1);
    check(QueryParams::parse(again).pairs() == params.pairs());

    const QString text = QString::fromUtf8(input);
    const QString plain = WireText::plain(text);
    check(!breaksFraming(plain));
    const QString field = WireText::listField(text);
    check(!breaksFraming(field) && !field.contains(u'-') && !field.contains(u'*'));

    const QByteArray json = WireText::jsonString(text);
    check(!json.contains('&') && !json.contains('=') && !json.contains("USER_NOT_AUTHENTICATE")
          && !json.contains("<html>"));
    const QJsonDocument doc = QJsonDocument::fromJson('[' + json + ']');
    check(doc.isArray() && doc.array().size() == 1 && doc.array().at(0).toString() == text);
    return 0;
}
