// SPDX-License-Identifier: MIT
#include "AthleteRecordFields.h"
#include "Graduation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct GradCase
{
    const char16_t *grau;
    const char16_t *panel;
    const char16_t *card;
};

class GraduationTexts : public ::testing::TestWithParam<GradCase>
{
};

TEST_P(GraduationTexts, ShowTheDegreeWithItsKind)
{
    const GradCase &c = GetParam();
    const int code = Graduation::code(QString::fromUtf16(c.grau));
    EXPECT_EQ(Graduation::text(code), QString::fromUtf16(c.panel));
    EXPECT_EQ(Graduation::cardText(code), QString::fromUtf16(c.card));
}

INSTANTIATE_TEST_SUITE_P(
    Codes, GraduationTexts,
    ::testing::Values(
        GradCase {u"10", u"10 Gub", u"10º Gub"}, GradCase {u"11", u"1 Dan", u"1º Dan"},
        GradCase {u"12", u"2 Dan", u"2º Dan"}, GradCase {u"19", u"9 Dan", u"9º Dan"},
        GradCase {u"20", u"20 Gub", u"20º Gub"}, GradCase {u"21", u"1 Pon", u"1º Pon"},
        GradCase {u"29", u"9 Pon", u"9º Pon"}, GradCase {u"30", u"30 Gub", u"30º Gub"},
        GradCase {u"1", u"1 Gub", u"1º Gub"}, GradCase {u"0", u"0 Gub", u"0º Gub"},
        GradCase {u"-5", u"-5 Gub", u"-5º Gub"}, GradCase {u"+12", u"2 Dan", u"2º Dan"},
        // Not whole numbers: code 0.
        GradCase {u"", u"0 Gub", u"0º Gub"}, GradCase {u"abc", u"0 Gub", u"0º Gub"},
        GradCase {u"12.0", u"0 Gub", u"0º Gub"}, GradCase {u"99999999999", u"0 Gub", u"0º Gub"}));

TEST(AnnuityText, DropsThePrefixKeepsPermanenteAndLeavesShortTexts)
{
    const struct
    {
        QString anuidade;
        QString shown; // null: the field keeps what it had
    } cases[] = {
        {u"Permanente"_s, u"Permanente"_s},
        {u"ANU2025"_s, u"2025"_s},
        {u"2024"_s, u"4"_s},
        {u"abc"_s, QString()},
        {u""_s, QString()},
        {u"permanente"_s, u"manente"_s},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.anuidade.toStdString());
        const QString shown = AthleteRecordFields::annuityText(c.anuidade);
        EXPECT_EQ(shown.isNull(), c.shown.isNull());
        EXPECT_EQ(shown, c.shown);
    }
}

} // namespace
