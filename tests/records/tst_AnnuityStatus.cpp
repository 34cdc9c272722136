// SPDX-License-Identifier: MIT
#include "AnnuityStatus.h"

#include <QList>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using State = AnnuityStatus::State;

namespace {
struct AnnuityCase
{
    QString anuidade;
    State state;
    QString readable;
};
} // namespace

// The year read back from the record's code, judged against 2026.
TEST(AnnuityStatus, AYearBeforeTheCurrentOneIsOverdueAndOnlyAYearIsJudged)
{
    const QList<AnnuityCase> cases = {
        {u"ANU2026"_s, State::Current, u"2026 (em dia)"_s},
        {u"ANU2027"_s, State::Current, u"2027 (em dia)"_s},
        {u"ANU2025"_s, State::Overdue, u"2025 (vencida)"_s},
        {u"2019"_s, State::Overdue, u"2019 (vencida)"_s},
        {u"Permanente"_s, State::Current, u"Permanente"_s},
        {u""_s, State::Unknown, u""_s},
        {u"ANU"_s, State::Unknown, u"ANU"_s},
        {u"Isento"_s, State::Unknown, u"Isento"_s},
        // Five digits are no year of four; the text is shown as it came.
        {u"ANU12026"_s, State::Unknown, u"ANU12026"_s},
    };
    for (const AnnuityCase &c : cases) {
        SCOPED_TRACE(c.anuidade.toStdString());
        EXPECT_EQ(AnnuityStatus::state(c.anuidade, 2026), c.state);
        EXPECT_EQ(AnnuityStatus::readableText(c.anuidade, 2026), c.readable);
    }
    EXPECT_EQ(AnnuityStatus::verdictText(State::Overdue), u"Anuidade vencida"_s);
    EXPECT_EQ(AnnuityStatus::verdictText(State::Current), u"Anuidade em dia"_s);
    EXPECT_TRUE(AnnuityStatus::verdictText(State::Unknown).isEmpty());
}
