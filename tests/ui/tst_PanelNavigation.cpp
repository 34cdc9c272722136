// SPDX-License-Identifier: MIT
#include "FrameLoop.h"
#include "PanelController.h"
#include "PanelLoadingController.h"
#include "PanelsController.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using P = PanelType;

class CountingController : public PanelController
{
public:
    using PanelController::PanelController;
    int shown = 0;
    int hidden = 0;
    int fixedTicks = 0;
    std::function<void()> onShownHook;

    void fixedUpdate(double) override { ++fixedTicks; }

protected:
    void onShown() override
    {
        ++shown;
        if (onShownHook)
            onShownHook();
    }
    void onHidden() override { ++hidden; }
};

class PanelNavigation : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (P type : {P::PanelUsageTerms, P::PanelMenuActions, P::PanelLogin, P::PanelAtleta}) {
            auto *c = new CountingController(&owner);
            controllers[int(type)] = c;
            panels.setPanel(type, c->panel());
        }
    }
    CountingController &c(P type) { return *controllers[int(type)]; }
    bool isShown(P type) { return c(type).panel()->isActive(); }
    int shownCount()
    {
        int n = 0;
        for (auto *ctrl : controllers)
            n += ctrl && ctrl->panel()->isActive();
        return n;
    }

    ManualFrameLoop loop;
    QObject owner;
    PanelsController panels;
    CountingController *controllers[kPanelTypeCount] = {};
};

TEST_F(PanelNavigation, ShowingTheCurrentPanelAgainRunsItsHandlerAndAddsASecondEntry)
{
    panels.ShowPanel(P::PanelLogin);
    panels.ShowPanel(P::PanelLogin);
    EXPECT_EQ(c(P::PanelLogin).shown, 2);
    EXPECT_EQ(c(P::PanelLogin).hidden, 1);
    EXPECT_EQ(panels.stackOfPanels, (QList<P> {P::PanelLogin, P::PanelLogin}));

    panels.OnButtonCloseClicked();
    EXPECT_EQ(c(P::PanelLogin).shown, 3);
    EXPECT_TRUE(isShown(P::PanelLogin));
    EXPECT_EQ(panels.stackOfPanels, QList<P> {P::PanelLogin});
}

TEST_F(PanelNavigation, ClosingTheLastEntryLeavesTheScreenAsItIs)
{
    panels.ShowPanel(P::PanelLogin);
    panels.OnButtonCloseClicked();
    EXPECT_TRUE(panels.stackOfPanels.isEmpty());
    EXPECT_TRUE(isShown(P::PanelLogin));
    EXPECT_EQ(c(P::PanelLogin).shown, 1);
    EXPECT_EQ(c(P::PanelLogin).hidden, 0);

    panels.OnButtonCloseClicked(); // empty history: nothing at all
    EXPECT_TRUE(isShown(P::PanelLogin));
    EXPECT_EQ(shownCount(), 1);
}

TEST_F(PanelNavigation, ClosingGoesBackOneStepWithoutAddingAnEntry)
{
    panels.ShowPanel(P::PanelUsageTerms);
    panels.ShowPanel(P::PanelMenuActions);
    panels.ShowPanel(P::PanelLogin);
    panels.OnButtonCloseClicked();
    EXPECT_EQ(panels.stackOfPanels, (QList<P> {P::PanelUsageTerms, P::PanelMenuActions}));
    EXPECT_TRUE(isShown(P::PanelMenuActions));
    EXPECT_EQ(c(P::PanelMenuActions).shown, 2);
    EXPECT_EQ(shownCount(), 1);
    EXPECT_EQ(panels.GetCurrentPanel(), P::PanelMenuActions);
}

TEST_F(PanelNavigation, ShowPanelWithoutStackDoesNotRecordIt)
{
    panels.ShowPanel(P::PanelUsageTerms);
    panels.ShowPanel(P::PanelLogin, false);
    EXPECT_TRUE(isShown(P::PanelLogin));
    EXPECT_EQ(panels.stackOfPanels, QList<P> {P::PanelUsageTerms});
}

TEST_F(PanelNavigation, AShownHandlerThatNavigatesEndsOnTopOfTheHistory)
{
    c(P::PanelUsageTerms).onShownHook = [this] { panels.ShowPanel(P::PanelMenuActions); };
    panels.ShowPanel(P::PanelUsageTerms);
    EXPECT_EQ(panels.stackOfPanels, (QList<P> {P::PanelUsageTerms, P::PanelMenuActions}));
    EXPECT_TRUE(isShown(P::PanelMenuActions));
    EXPECT_FALSE(isShown(P::PanelUsageTerms));
    EXPECT_EQ(shownCount(), 1);
}

TEST_F(PanelNavigation, APanelTypeWithoutAPanelChangesNothing)
{
    panels.ShowPanel(P::PanelLogin);
    panels.ShowPanel(P::PanelCartaoFrente); // no panel registered for it
    EXPECT_TRUE(isShown(P::PanelLogin));
    EXPECT_EQ(panels.stackOfPanels, QList<P> {P::PanelLogin});
}

TEST_F(PanelNavigation, ControllersTickOnlyWhileTheirPanelIsShown)
{
    loop.advance(0.2);
    EXPECT_EQ(c(P::PanelLogin).fixedTicks, 0);

    panels.ShowPanel(P::PanelLogin);
    loop.advance(0.2);
    EXPECT_EQ(c(P::PanelLogin).fixedTicks, 10);
    EXPECT_EQ(c(P::PanelAtleta).fixedTicks, 0);

    panels.ShowPanel(P::PanelAtleta);
    loop.advance(0.2);
    EXPECT_EQ(c(P::PanelLogin).fixedTicks, 10);
    EXPECT_EQ(c(P::PanelAtleta).fixedTicks, 10);
}

TEST_F(PanelNavigation, BusyIndicatorIsIndependentOfThePanelsAndTheHistory)
{
    PanelLoadingController loading;
    ASSERT_EQ(PanelLoadingController::Instance, &loading);

    PanelLoadingController::Show(); // before any panel was shown
    EXPECT_TRUE(loading.panelLoading()->isActive());
    panels.ShowPanel(P::PanelLogin);
    EXPECT_TRUE(loading.panelLoading()->isActive());
    panels.ShowPanel(P::PanelAtleta);
    PanelLoadingController::Hide();
    EXPECT_FALSE(loading.panelLoading()->isActive());
    EXPECT_TRUE(isShown(P::PanelAtleta));
    EXPECT_EQ(panels.stackOfPanels, (QList<P> {P::PanelLogin, P::PanelAtleta}));
}

TEST(PanelLoading, ShowAndHideWithoutAnIndicatorDoNothing)
{
    ASSERT_EQ(PanelLoadingController::Instance, nullptr);
    PanelLoadingController::Show();
    PanelLoadingController::Hide();
}

TEST(PanelTypeEnum, ValuesAndNamesKeepTheirOrder)
{
    EXPECT_EQ(PanelTypes::panelTypeName(P::PanelUsageTerms), QStringLiteral("PanelUsageTerms"));
    EXPECT_EQ(int(P::PanelLoading), 3);
    EXPECT_EQ(int(P::PanelJoystickFight), 9);
    EXPECT_EQ(int(P::PanelListaAlunosLocalizar), 16);
    EXPECT_EQ(int(P::PanelCartaoFrente), kPanelTypeCount - 1);
    EXPECT_EQ(QMetaEnum::fromType<PanelType>().keyCount(), kPanelTypeCount);
}

} // namespace
