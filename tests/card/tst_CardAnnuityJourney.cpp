// SPDX-License-Identifier: MIT
// Whether the annuity is paid, at a glance on both sides of the card, through the real QML
// against the real dorvel-server: an athlete whose annuity is of last year and one of this year.
#include "AppJourney.h"
#include "CardPanels.h"

#include <QColor>
#include <QDate>
#include <QQuickItem>

using namespace Qt::StringLiterals;

namespace {

using CardAnnuityJourney = AppJourney;

struct AnnuityCase
{
    QString login;
    QString annuity; // as the data side shows it
    QString verdict;
    QColor color;
    QString screenshot;
};

QColor colorOf(QQuickItem *item)
{
    return item ? item->property("color").value<QColor>() : QColor();
}

} // namespace

TEST_F(CardAnnuityJourney, BothSidesSayWhetherTheAnnuityIsPaidForThisYear)
{
    const int year = QDate::currentDate().year();
    // In the demo data Bruno paid last year, Karina this year (and wears the dark Pon design).
    const QList<AnnuityCase> cases = {
        {u"ZQ1002"_s, QString::number(year - 1), u"Anuidade vencida"_s, CardPanels::kOverdueColor,
         u"card-annuity-overdue"_s},
        {u"ZQ1011"_s, QString::number(year), u"Anuidade em dia"_s, CardPanels::kCurrentColor,
         u"card-annuity-current"_s},
    };
    startApp();
    for (const AnnuityCase &c : cases) {
        SCOPED_TRACE(c.login.toStdString());
        logIn(c.login, kAthletePassword, u"buttonControleJoyStick"_s);
        ASSERT_TRUE(waitShown(u"PanelCartaoAtleta"_s));
        EXPECT_EQ(textOf(u"PanelCartaoAtleta"_s, u"ifAnuidade"_s), c.annuity);
        EXPECT_EQ(textOf(u"PanelCartaoAtleta"_s, u"txStatusAnuidade"_s), c.verdict);
        QQuickItem *status = itemIn(u"PanelCartaoAtleta"_s, u"txStatusAnuidade"_s);
        EXPECT_TRUE(QmlHarness::isUsable(status));
        EXPECT_EQ(colorOf(status), c.color);
        EXPECT_EQ(colorOf(itemIn(u"PanelCartaoAtleta"_s, u"ifAnuidade"_s)), c.color);
        ui.screenshot(c.screenshot + u"-data"_s);

        ASSERT_TRUE(clickIn(u"PanelCartaoAtleta"_s, u"buttonAtleta"_s));
        ASSERT_TRUE(waitShown(u"PanelCartaoFrente"_s));
        status = itemIn(u"PanelCartaoFrente"_s, u"txStatusAnuidade"_s);
        EXPECT_TRUE(QmlHarness::isUsable(status));
        EXPECT_EQ(textOf(u"PanelCartaoFrente"_s, u"txStatusAnuidade"_s), c.verdict);
        EXPECT_EQ(colorOf(status), c.color);
        ui.screenshot(c.screenshot + u"-front"_s);

        ASSERT_TRUE(clickIn(u"PanelCartaoFrente"_s, u"buttonBack"_s));
        ASSERT_TRUE(waitShown(u"PanelLogin"_s));
        ASSERT_TRUE(clickIn(u"PanelLogin"_s, u"buttonBack"_s));
    }
}
