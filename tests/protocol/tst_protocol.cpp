// SPDX-License-Identifier: MIT
#include "PercentEncoding.h"
#include "ProtocalCommand.h"
#include "QueryStringParser.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

using namespace Qt::StringLiterals;

namespace {

struct ParseCase
{
    const char *name;
    QString reply;
    QList<QPair<QString, QString>> expected;
};

class ParserTable : public ::testing::TestWithParam<ParseCase>
{
};

TEST_P(ParserTable, KeepsPairsUpToTheFirstMalformedPiece)
{
    const auto &c = GetParam();
    QueryStringParser::Init(c.reply);
    EXPECT_EQ(QueryStringParser::listOfParameters, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Replies, ParserTable,
    ::testing::Values(
        ParseCase {"two_pairs",
                   u"STATUS=SUCCESS&MSG_USER=Ok"_s,
                   {{u"STATUS"_s, u"SUCCESS"_s}, {u"MSG_USER"_s, u"Ok"_s}}},
        ParseCase {"trailing_ampersand", u"STATUS=SUCCESS&"_s, {{u"STATUS"_s, u"SUCCESS"_s}}},
        ParseCase {"word_without_equals", u"A=1&B&C=3"_s, {{u"A"_s, u"1"_s}}},
        ParseCase {"repeated_key", u"A=1&A=2"_s, {{u"A"_s, u"1"_s}, {u"A"_s, u"2"_s}}},
        ParseCase {"second_equals_cuts_value", u"K=x=y"_s, {{u"K"_s, u"x"_s}}},
        ParseCase {"leading_ampersand", u"&A=1"_s, {}},
        ParseCase {"empty_value", u"A=&B=2"_s, {{u"A"_s, u""_s}, {u"B"_s, u"2"_s}}},
        ParseCase {"empty_reply", u""_s, {}}, ParseCase {"null_reply", QString(), {}}),
    [](const auto &p) { return std::string(p.param.name); });

TEST(QueryStringParser, ReadsFirstOfEqualKeysAndEmptyForMissing)
{
    QueryStringParser::Init(u"STATUS=SUCCESS&MSG_USER=Ok&A=1&A=2"_s);
    EXPECT_EQ(QueryStringParser::GetString(u"STATUS"_s), u"SUCCESS");
    EXPECT_EQ(QueryStringParser::GetString(u"MSG_USER"_s), u"Ok");
    EXPECT_EQ(QueryStringParser::GetString(u"A"_s), u"1");
    const QString missing = QueryStringParser::GetString(u"status"_s);
    EXPECT_TRUE(missing.isEmpty());
    EXPECT_FALSE(missing.isNull());

    // A new reply replaces the old one, also when it is empty.
    QueryStringParser::Init(QString());
    EXPECT_EQ(QueryStringParser::GetString(u"STATUS"_s), u"");
}

TEST(QueryStringParser, TypedReadsReportFormatErrors)
{
    QueryStringParser::Init(u"I= -42 &F=2.5&B=tRuE&X=abc&E="_s);
    EXPECT_EQ(QueryStringParser::GetInt(u"I"_s), -42);
    EXPECT_FLOAT_EQ(QueryStringParser::GetFloat(u"F"_s).value(), 2.5f);
    EXPECT_EQ(QueryStringParser::GetBool(u"B"_s), true);
    for (const QString &key : {u"X"_s, u"E"_s, u"MISSING"_s}) {
        EXPECT_FALSE(QueryStringParser::GetInt(key).has_value()) << key.toStdString();
        EXPECT_FALSE(QueryStringParser::GetFloat(key).has_value()) << key.toStdString();
        EXPECT_FALSE(QueryStringParser::GetBool(key).has_value()) << key.toStdString();
    }
}

TEST(ProtocalCommand, ListSplitKeepsEmptyPieces)
{
    EXPECT_EQ(ProtocalCommand::getListGeneric(u"*"_s, u"a-b*c-d*"_s),
              (QStringList {u"a-b"_s, u"c-d"_s, u""_s}));
    EXPECT_EQ(ProtocalCommand::getListGeneric(u"*"_s, u""_s), QStringList {u""_s});
    // Only the first character of the separator counts.
    EXPECT_EQ(ProtocalCommand::getListGeneric(u"-*"_s, u"a-b*c"_s),
              (QStringList {u"a"_s, u"b*c"_s}));
}

TEST(ProtocalCommand, CommandBuilderEncodesValuesNotFraming)
{
    ProtocalCommand::clearCommand();
    EXPECT_EQ(ProtocalCommand::getCommand(true), u"?&FIELD_LIST="_s);
    EXPECT_EQ(ProtocalCommand::getCommand(false), u"?"_s);

    ProtocalCommand::clearCommand();
    ProtocalCommand::setCommand(u"ACTION"_s, u"GET_LISTA_EVENTOS_DATA"_s);
    ProtocalCommand::setCommand(u"SESSION_ID"_s, u"ab#12"_s);
    ProtocalCommand::setCommand(u"NOME"_s, u"João & Cia=1"_s);
    EXPECT_EQ(ProtocalCommand::getCommand(true),
              u"?ACTION=GET_LISTA_EVENTOS_DATA&SESSION_ID=ab%2312&NOME=Jo%C3%A3o%20%26%20Cia%3D1"
              u"&FIELD_LIST=ACTION*SESSION_ID*NOME*"_s);
}

TEST(ProtocalCommand, CatalogueHasTwentySixActionTemplates)
{
    const QStringList all = ProtocalCommand::templates();
    ASSERT_EQ(all.size(), 26);
    const QRegularExpression shape(u"^\\?ACTION=[A-Z0-9_]+(&[A-Z_]+=#[A-Z_]+#)*$"_s);
    for (const QString &t : all)
        EXPECT_TRUE(shape.match(t).hasMatch()) << t.toStdString();
    EXPECT_EQ(ProtocalCommand::CHALLENGER, u"?ACTION=AUTHENTICATION&CHALLENGER=#CHALLENGER#");
}

TEST(ProtocalCommand, FillTemplateEncodesEveryOccurrenceAndNullIsNothing)
{
    const QString filled = ProtocalCommand::fillTemplate(
        u"?ACTION=X&A=#A#&B=#B#&A2=#A#&C=#C#"_s, {{u"A"_s, u"x y#B#"_s}, {u"B"_s, QString()}});
    // The encoded value of A cannot be mistaken for B's placeholder; C was not given and stays.
    EXPECT_EQ(filled, u"?ACTION=X&A=x%20y%23B%23&B=&A2=x%20y%23B%23&C=#C#"_s);
}

TEST(PercentEncoding, RoundTripsAndKeepsOnlyUnreserved)
{
    EXPECT_EQ(PercentEncoding::encode(u"Az09-._~"_s), u"Az09-._~");
    EXPECT_EQ(PercentEncoding::encode(u" &=+#%/?*"_s), u"%20%26%3D%2B%23%25%2F%3F%2A");
    EXPECT_EQ(PercentEncoding::encode(u"ção"_s), u"%C3%A7%C3%A3o");
    for (const QString &s : {u"João da Silva & Filhos = 100% ✓"_s, u""_s, u"a+b"_s})
        EXPECT_EQ(PercentEncoding::decode(PercentEncoding::encode(s).toLatin1()), s);
    // Broken escapes stay as they are rather than eating the following text.
    EXPECT_EQ(PercentEncoding::decode("100%"), u"100%");
    EXPECT_EQ(PercentEncoding::decode("%zz%4"), u"%zz%4");
}

} // namespace
