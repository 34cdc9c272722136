// SPDX-License-Identifier: MIT
#include "AgeCategory.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QDate kToday(2026, 6, 15);

TEST(AgeCategory, BirthDatesGiveTheCategoryOfTheirAgeOnTheDay)
{
    const struct
    {
        QString birth;
        std::optional<int> index; // nothing: the category stays as it is
    } cases[] = {
        // The eighteenth birthday today, tomorrow and yesterday.
        {u"15/06/2008"_s, 5},
        {u"16/06/2008"_s, 3},
        {u"14/06/2008"_s, 5},
        // The edges of each band.
        {u"15/06/2020"_s, 0},
        {u"16/06/2019"_s, 0},
        {u"15/06/2019"_s, 1},
        {u"15/06/2017"_s, 1},
        {u"16/06/2016"_s, 1},
        {u"15/06/2016"_s, 2},
        {u"16/06/2012"_s, 2},
        {u"15/06/2012"_s, 3},
        {u"15/06/1996"_s, 5},
        {u"16/06/1995"_s, 5},
        {u"15/06/1995"_s, 6},
        {u"15/06/1991"_s, 6},
        {u"15/06/1990"_s, 7},
        {u"15/06/1985"_s, 8},
        {u"15/06/1980"_s, 9},
        {u"15/06/1975"_s, 10},
        {u"15/06/1970"_s, 11},
        {u"15/06/1966"_s, 11},
        {u"16/06/1965"_s, 11},
        // Past sixty, and at 65: the referee's own choice stays.
        {u"15/06/1965"_s, std::nullopt},
        {u"01/01/1961"_s, std::nullopt},
        // Born in the future, or today: the youngest category.
        {u"01/01/2030"_s, 0},
        {u"15/06/2026"_s, 0},
        // Leap-day birthdays count from 1 March in other years.
        {u"29/02/2008"_s, 5},
        // Blanks around the parts and single digits are still numbers.
        {u" 5/ 6/2008"_s, 5},
        // Missing, malformed or impossible dates leave the category alone.
        {u""_s, std::nullopt},
        {u"15061990"_s, std::nullopt},
        {u"15/06"_s, std::nullopt},
        {u"15/06/1990/1"_s, std::nullopt},
        {u"aa/06/1990"_s, std::nullopt},
        {u"31/02/1990"_s, std::nullopt},
        {u"15/13/1990"_s, std::nullopt},
        {u"00/06/1990"_s, std::nullopt},
        {u"15/06/0"_s, std::nullopt},
        {u"15/06/-1990"_s, std::nullopt},
        {u"1990-06-15"_s, std::nullopt},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.birth.toStdString());
        EXPECT_EQ(AgeCategory::indexForBirthDate(c.birth, kToday), c.index);
    }
}

TEST(AgeCategory, TheBirthdayOfALeapDayIsOnlyReachedOnTheFirstOfMarch)
{
    const QDate birth(2008, 2, 29);
    EXPECT_EQ(AgeCategory::ageOn(birth, QDate(2026, 2, 28)), 17);
    EXPECT_EQ(AgeCategory::ageOn(birth, QDate(2026, 3, 1)), 18);
    EXPECT_EQ(AgeCategory::ageOn(birth, QDate(2028, 2, 29)), 20);
}

TEST(AgeCategory, TheTwelveCategoriesInTheDesksOrderAndSub21OnlyByHand)
{
    const QStringList names = AgeCategory::names();
    EXPECT_EQ(names,
              (QStringList {u"Fraldinha"_s, u"Mirim"_s, u"Infantil"_s, u"Juvenil"_s, u"Sub21"_s,
                            u"Adulto"_s, u"Master I"_s, u"Master II"_s, u"Master III"_s,
                            u"Master IV"_s, u"Master V"_s, u"Master VI"_s}));
    for (int age = -3; age <= 70; ++age)
        EXPECT_NE(AgeCategory::indexForAge(age), std::optional<int>(4)) << age;
}

} // namespace
