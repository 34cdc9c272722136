// SPDX-License-Identifier: MIT
#include "ListOfTop10Events.h"
#include "UserInfo.h"

#include <gtest/gtest.h>

#include <string>

using namespace Qt::StringLiterals;

namespace {

struct BadCase
{
    const char *name;
    std::string json;
    const char *errorContains;
};

class UserInfoBadInput : public testing::TestWithParam<BadCase>
{
};

std::string bigPhoto(const char *last)
{
    std::string s = R"({"id":"1","photo":[)";
    for (int i = 0; i < 5000; ++i)
        s += "200,";
    return s + last + "]}";
}

} // namespace

TEST_P(UserInfoBadInput, GivesNoRecordAndSaysWhy)
{
    const BadCase &c = GetParam();
    QString error;
    auto u = UserInfo::UserInfoFromJSON(QByteArrayView(c.json.data(), qsizetype(c.json.size())),
                                        &error);
    EXPECT_FALSE(u);
    EXPECT_TRUE(error.contains(QString::fromLatin1(c.errorContains)))
        << "error was: " << error.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Table, UserInfoBadInput,
    testing::Values(
        BadCase {"empty", "", "empty"}, BadCase {"array", "[]", "not a JSON object"},
        BadCase {"string", R"("abc")", "not a JSON object"},
        BadCase {"number", "42", "not a JSON object"}, BadCase {"blank", "   ", ""},
        BadCase {"truncatedObject", R"({"id":"7","nomeCompleto":"An)", ""},
        BadCase {"truncatedAfterMember", R"({"id":"7",)", ""},
        BadCase {"truncatedPhoto", bigPhoto("1").substr(0, 9000), ""},
        BadCase {"trailingTokens", R"({"id":"7"} {"id":"8"})", ""},
        BadCase {"textAsNumber", R"({"id":7})", "member \"id\""},
        BadCase {"textAsObject", R"({"senha":{"a":1}})", "member \"senha\""},
        BadCase {"photoAsText", R"({"photo":"/9j/4AAQ"})", "member \"photo\""},
        BadCase {"photoElementText", R"({"photo":[1,"2"]})", "member \"photo\""},
        BadCase {"photoElementFraction", R"({"photo":[1,2.5]})", "member \"photo\""},
        BadCase {"photoAboveInt32", R"({"photo":[2147483648]})", "out of the 32-bit range"},
        BadCase {"photoBelowInt32", R"({"photo":[-2147483649]})", "out of the 32-bit range"},
        BadCase {"photoHuge", R"({"photo":[99999999999999999999999]})", "member \"photo\""},
        BadCase {"photoLateBadElement", bigPhoto("300000000000"), "out of the 32-bit range"},
        BadCase {"photoDocAboveByte", R"({"photoDoc":[256]})", "out of the byte range"},
        BadCase {"photoDocBelowByte", R"({"photoDoc":[-129]})", "out of the byte range"},
        BadCase {"invalidUtf8", "{\"id\":\"\xff\xfe\"}", ""},
        BadCase {"loneSurrogateEscape", R"({"id":"\ud800"})", ""},
        BadCase {"badEscape", R"({"id":"\x41"})", "member \"id\""},
        BadCase {"rawControlCharacter", "{\"id\":\"a\nb\"}", "member \"id\""},
        BadCase {"trailingComma", R"({"id":"7",})", ""},
        BadCase {"trailingCommaInPhoto", R"({"photo":[1,]})", "member \"photo\""},
        BadCase {"leadingZero", R"({"photo":[01]})", ""},
        BadCase {"missingColon", R"({"id" "7"})", ""},
        BadCase {"badLiteralInUnknownMember", R"({"x":nul,"id":"7"})", ""},
        BadCase {"truncatedUnknownMember", R"({"x":[{"y":[1,2)", ""},
        BadCase {"deepUnknownMember",
                 "{\"x\":" + std::string(5000, '[') + std::string(5000, ']') + "}", "nested"}),
    [](const auto &p) { return std::string(p.param.name); });

TEST(RecordBadInput, NestedListReportsTheInnerMember)
{
    QString error;
    EXPECT_FALSE(ListOfTop10Events::FromJSON(uR"({"listOfTop10Events":[1]})"_s, &error));
    EXPECT_TRUE(error.contains(u"listOfTop10Events"_s)) << error.toStdString();
    EXPECT_FALSE(ListOfTop10Events::FromJSON(
        uR"({"listOfTop10Events":[{"buttonLabel":"a"},{"eventUrl":5}]})"_s, &error));
    EXPECT_TRUE(error.contains(u"member \"eventUrl\""_s)) << error.toStdString();
}

TEST(RecordBadInput, SignedPhotoDocBytesAreAccepted)
{
    auto u = UserInfo::UserInfoFromJSON(uR"({"photoDoc":[-128,-1,255,0]})"_s);
    ASSERT_TRUE(u);
    EXPECT_EQ(u->photoDoc, QByteArray("\x80\xff\xff\x00", 4));
}
