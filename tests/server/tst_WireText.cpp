// SPDX-License-Identifier: MIT
#include "WireText.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kHostile[] = {
    u"Ana & Bia"_s,
    u"a=b=c"_s,
    u"Robert'); DROP TABLE atleta;--"_s,
    u"100% \"aspas\" e \\barra"_s,
    u"São João, Ñandú, 日本"_s,
    u"USER_NOT_AUTHENTICATE"_s,
    u"x USER_ID_NOT_FOUND y"_s,
    u"<html>nome</html>"_s,
    u"#USER_ID#"_s,
    u"tab\tand\nline"_s,
    u"emoji 🥋"_s,
};

// What the app does with a reply before it parses it: strip the html tags, split at "&" and "=".
bool breaksFraming(const QString &replyValue)
{
    return replyValue.contains(u'&') || replyValue.contains(u'=')
        || replyValue.contains(u"<html>"_s) || replyValue.contains(u"</html>"_s)
        || replyValue.contains(u"USER_NOT_AUTHENTICATE"_s)
        || replyValue.contains(u"USER_ID_NOT_FOUND"_s);
}

} // namespace

TEST(WireText, JsonStringsRoundTripWithoutBreakingTheReply)
{
    for (const QString &text : kHostile) {
        const QByteArray json = "[" + WireText::jsonString(text) + "]";
        EXPECT_FALSE(breaksFraming(QString::fromUtf8(json))) << json.constData();
        const QJsonDocument doc = QJsonDocument::fromJson(json);
        ASSERT_TRUE(doc.isArray()) << json.constData();
        EXPECT_EQ(doc.array().at(0).toString(), text) << json.constData();
    }
}

TEST(WireText, PlainAndListValuesNeverSplitPairsOrRows)
{
    for (const QString &text : kHostile) {
        EXPECT_FALSE(breaksFraming(WireText::plain(text))) << qPrintable(text);
        const QString field = WireText::listField(text);
        EXPECT_FALSE(breaksFraming(field) || field.contains(u'-') || field.contains(u'*'))
            << qPrintable(text);
    }
    // Only the framing characters change; the rest reads as typed.
    EXPECT_EQ(WireText::plain(u"Ana & Bia = 2"_s), u"Ana \uFF06 Bia \uFF1D 2"_s);
    EXPECT_EQ(WireText::listField(u"Ana-Maria*"_s), u"Ana\u2010Maria\u2217"_s);
    EXPECT_EQ(WireText::list({{u"7"_s, u"Ana-Maria"_s}, {u"8"_s, u"Bia"_s}}),
              u"7-Ana\u2010Maria*8-Bia*"_s);
    EXPECT_EQ(WireText::list({}), QString());
}
