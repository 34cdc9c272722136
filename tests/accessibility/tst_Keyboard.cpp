// SPDX-License-Identifier: MIT
// The app with the keyboard alone, as on a desktop: Tab moves through the controls in the order
// they are drawn, Space or Enter presses, Esc goes back.
#include "DesktopJourney.h"
#include "PanelType.h"
#include "PanelsController.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class Keyboard : public DesktopJourney
{
protected:
    void SetUp() override
    {
        DesktopJourney::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        // Keys go to the window that has the focus, as the user's would.
        ui.window()->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(ui.window()));
    }

    QQuickItem *focused() const { return ui.window()->activeFocusItem(); }
    void key(Qt::Key k)
    {
        QTest::keyClick(ui.window(), k);
        runUntil([] { return true; });
    }
    // Tabs until the item named `name` has the focus; false after `most` presses.
    bool tabTo(const QString &name, int most = 40)
    {
        for (int i = 0; i < most; ++i) {
            if (focused() && focused()->objectName() == name)
                return true;
            key(Qt::Key_Tab);
        }
        return focused() && focused()->objectName() == name;
    }
    // The controls Tab visits on `panel` from its first, in order, once round.
    QList<QQuickItem *> tabOrder(const QString &panel)
    {
        QList<QQuickItem *> order;
        QQuickItem *root = ui.item(panel);
        for (int i = 0; i < 60; ++i) {
            key(Qt::Key_Tab);
            QQuickItem *f = focused();
            if (!f || !root->isAncestorOf(f))
                continue;
            if (order.contains(f))
                break;
            order.append(f);
        }
        return order;
    }
};

TEST_F(Keyboard, TheTermsTheLoginAndTheWayBackWithKeysAlone)
{
    startApp();
    ASSERT_TRUE(waitShown(u"PanelUsageTerms"_s));
    ASSERT_TRUE(tabTo(u"tgUsageTerms"_s));
    key(Qt::Key_Space);
    ASSERT_TRUE(tabTo(u"buttonNext"_s));
    ASSERT_TRUE(runUntil([this] { return focused()->isEnabled(); }));
    key(Qt::Key_Return);
    ASSERT_TRUE(waitShown(u"PanelMenuActions"_s));

    ASSERT_TRUE(tabTo(u"buttonAccessPanelLogin"_s));
    key(Qt::Key_Enter);
    ASSERT_TRUE(waitShown(u"PanelLogin"_s));
    ASSERT_TRUE(tabTo(u"ifLogin"_s));
    ui.typeKeys(u"ZQ1007"_s);
    key(Qt::Key_Tab);
    ASSERT_EQ(focused()->objectName(), u"ifPassWord"_s);
    ui.typeKeys(kAthletePassword);
    // The login buttons wake at the next tick of the clock.
    ASSERT_TRUE(
        runUntil([this] { return itemIn(u"PanelLogin"_s, u"buttonLoginAtleta"_s)->isEnabled(); }));
    key(Qt::Key_Tab);
    ASSERT_EQ(focused()->objectName(), u"buttonLoginAtleta"_s);
    key(Qt::Key_Return);
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));

    // Tab follows the page: each control is on the same row to the right of the one before,
    // or below it.
    const QList<QQuickItem *> order = tabOrder(u"PanelAtleta"_s);
    ASSERT_GT(order.size(), 8);
    for (int i = 1; i < order.size(); ++i) {
        const QPointF a = order[i - 1]->mapToScene(QPointF(0, 0));
        const QPointF b = order[i]->mapToScene(QPointF(0, 0));
        const bool sameRow = std::abs(a.y() - b.y()) < 8;
        EXPECT_TRUE(sameRow ? b.x() > a.x() : b.y() > a.y())
            << order[i - 1]->objectName().toStdString() << " then "
            << order[i]->objectName().toStdString();
    }
    QStringList names;
    for (QQuickItem *i : order)
        names.append(i->objectName());
    EXPECT_TRUE(names.contains(u"buttonSalvarAtleta"_s)) << names.join(u' ').toStdString();
    EXPECT_TRUE(names.contains(u"buttonBack"_s)) << names.join(u' ').toStdString();

    // Esc is the panel's back button; on the scoreboard, its own Esc key alone answers.
    key(Qt::Key_Escape);
    ASSERT_TRUE(waitShown(u"PanelLogin"_s));
    scene()->panelsController()->ShowPanel(PanelType::PanelJoystickFight);
    ASSERT_TRUE(waitShown(u"PanelJoystickFight"_s));
    key(Qt::Key_Escape);
    EXPECT_TRUE(waitShown(u"PanelCompeticao"_s));
}

} // namespace
