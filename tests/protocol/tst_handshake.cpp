// SPDX-License-Identifier: MIT
#include "Handshake.h"
#include "HandshakeTables.h"

#include <gtest/gtest.h>

#include <QSet>

using namespace Qt::StringLiterals;
namespace T = HandshakeTables;

namespace {

TEST(HandshakeTables, AreConsistentVariantsOfTenDistinctWords)
{
    QSet<QString> seen;
    for (int i = 0; i < T::kSize; ++i) {
        const QString w = T::lowerWords()[i];
        EXPECT_GE(w.size(), 5);
        EXPECT_LE(w.size(), 8);
        for (QChar c : w)
            EXPECT_TRUE(c.isLetter() && c.isLower()) << w.toStdString();
        seen.insert(w);
        EXPECT_EQ(T::upperWords()[i], w.toUpper());
        EXPECT_EQ(T::alternatingCapitalFirst()[i].toLower(), w);
        EXPECT_EQ(T::alternatingSmallFirst()[i].toLower(), w);
        EXPECT_TRUE(T::alternatingCapitalFirst()[i][0].isUpper());
        EXPECT_TRUE(T::alternatingCapitalFirst()[i][1].isLower());
        EXPECT_TRUE(T::alternatingSmallFirst()[i][0].isLower());
        EXPECT_TRUE(T::alternatingSmallFirst()[i][1].isUpper());
        EXPECT_GE(T::selectors()[i], 0);
        EXPECT_LE(T::selectors()[i], 3);
    }
    EXPECT_EQ(seen.size(), T::kSize);
    QSet<int> positions(T::positions().begin(), T::positions().end());
    EXPECT_EQ(positions.size(), T::kSize);
    EXPECT_EQ(*std::min_element(T::positions().begin(), T::positions().end()), 0);
    EXPECT_EQ(*std::max_element(T::positions().begin(), T::positions().end()), 9);
}

TEST(Handshake, AnswerComesFromTheTablesForEveryWordPair)
{
    const std::array<const std::array<QString, T::kSize> *, 4> bySelector
        = {&T::upperWords(), &T::lowerWords(), &T::alternatingCapitalFirst(),
           &T::alternatingSmallFirst()};
    for (int first = 0; first < T::kSize; ++first) {
        for (int second = 0; second < T::kSize; ++second) {
            const QString text = Handshake::makeChallenge(T::upperWords()[first],
                                                          T::lowerWords()[second], u"S1"_s);
            const QString expectedWord
                = (*bySelector[T::selectors()[second]])[T::positions()[first]];
            EXPECT_EQ(Handshake::answerFor(Handshake::parseChallenge(text), text),
                      u"Hello, Who I m : "_s + expectedWord + u" - S1"_s);
        }
    }
}

TEST(Handshake, ChallengeParsing)
{
    // White space around the parts is ignored; "#" stays in the identifier, leaves the answer.
    const QString text
        = u"  :  "_s + T::upperWords()[3] + u" +\t"_s + T::lowerWords()[4] + u"  - #ab#cd# "_s;
    const auto c = Handshake::parseChallenge(text);
    ASSERT_TRUE(c.valid);
    EXPECT_EQ(c.firstWord, T::upperWords()[3]);
    EXPECT_EQ(c.secondWord, T::lowerWords()[4]);
    EXPECT_EQ(c.sessionId, u"#ab#cd#");
    EXPECT_TRUE(Handshake::answerFor(c, text).endsWith(u" - abcd"_s));

    // Unknown words, or words in the wrong case, count as position 0 in both tables.
    const auto unknown = Handshake::parseChallenge(u":nope+" + T::upperWords()[1] + u"-x"_s);
    ASSERT_TRUE(unknown.valid);
    const QString word0
        = Handshake::answerFor(Handshake::parseChallenge(u":"_s + T::upperWords()[0] + u"+"_s
                                                         + T::lowerWords()[0] + u"-x"_s),
                               {});
    EXPECT_EQ(Handshake::answerFor(unknown, {}), word0);

    // Only the first sign of each kind counts, and they must come in order.
    EXPECT_EQ(Handshake::parseChallenge(u":A+B-C-D+E"_s).sessionId, u"C-D+E");
    for (const QString &bad : {u""_s, u"A+B-C"_s, u":A-B+C"_s, u":AB-C"_s, u"-:A+B"_s})
        EXPECT_FALSE(Handshake::parseChallenge(bad).valid) << bad.toStdString();
}

} // namespace
