// SPDX-License-Identifier: MIT
#include "AppTestEnv.h"
#include "DropdownController.h"
#include "HoldPosition.h"
#include "MessageDialogCreator.h"
#include "PanelMenuActionsController.h"
#include "PanelUsageTermsController.h"
#include "PanelsController.h"
#include "PlatformRecordStorage.h"
#include "RegistrationListEventoManager.h"
#include "RotateObject.h"
#include "ScriptedHttpServer.h"
#include "TarnServicesAPI.h"
#include "TarnServicesMobileAPI.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using Reply = ScriptedHttpServer::Reply;

namespace {

class MainScenePanels : public ::testing::Test
{
protected:
    MainScenePanels()
    {
        EXPECT_TRUE(server.listen());
        TarnServicesMobileAPI::urlFirstServer = server.baseUrl() + u"/WebKeltService/ServLet"_s;
        TarnServicesAPI::sessionId = u"s1"_s;
        panels.setPanel(PanelType::PanelUsageTerms, terms.panel());
        panels.setPanel(PanelType::PanelMenuActions, menu.panel());
        panels.setPanel(PanelType::PanelLogin, login.panel());
        env.loop.advanceFrames(1);
    }
    ~MainScenePanels() override { TarnServicesAPI::sessionId.clear(); }

    QString label(int i) const { return menu.eventLabel(i)->text(); }
    Button *eventButton(int i) const
    {
        return qobject_cast<Button *>(
            menu.scrollViewContent()->findRow(u"ButtonEventPlace_%1"_s.arg(i)));
    }
    // Shows the menu and waits for its reply to be handled.
    void showMenu(const QByteArray &reply)
    {
        const int before = server.requestCount();
        server.enqueue(Reply::ok(reply));
        panels.ShowPanel(PanelType::PanelMenuActions);
        ASSERT_TRUE(AppTestEnv::waitUntil([&] {
            return server.requestCount() > before && !menu.txEventsLoading()->isVisible();
        }));
    }

    AppTestEnv env;
    PlatformRecordStorage records;
    ScriptedHttpServer server;
    TarnServicesAPI api;
    PanelsController panels;
    PanelUsageTermsController terms;
    PanelMenuActionsController menu;
    PanelController login;
};

TEST_F(MainScenePanels, TheTermsHoldTheFirstRunUntilAcceptedAndAreSkippedLater)
{
    server.setDefaultReply(Reply::ok("STATUS=FAIL"));
    panels.ShowPanel(PanelType::PanelUsageTerms);
    EXPECT_EQ(panels.GetCurrentPanel(), PanelType::PanelUsageTerms);
    terms.buttonNext()->click();
    EXPECT_EQ(panels.GetCurrentPanel(), PanelType::PanelUsageTerms);

    terms.tgUsageTerms()->setIsOn(true);
    EXPECT_EQ(env.settings.getInt(u"USAGE_TERM_KEY"_s, -1), 1);
    EXPECT_TRUE(terms.buttonNext()->isInteractable());
    terms.tgUsageTerms()->setIsOn(false);
    EXPECT_EQ(env.settings.getInt(u"USAGE_TERM_KEY"_s, -1), 0);
    EXPECT_FALSE(terms.buttonNext()->isInteractable());
    terms.tgUsageTerms()->setIsOn(true);
    terms.buttonNext()->click();
    EXPECT_EQ(panels.GetCurrentPanel(), PanelType::PanelMenuActions);

    // The next start: straight on, both panels in the history.
    PanelsController again;
    again.setPanel(PanelType::PanelUsageTerms, terms.panel());
    again.setPanel(PanelType::PanelMenuActions, menu.panel());
    again.ShowPanel(PanelType::PanelUsageTerms);
    EXPECT_EQ(again.stackOfPanels,
              (QList<PanelType> {PanelType::PanelUsageTerms, PanelType::PanelMenuActions}));
    EXPECT_TRUE(menu.panel()->isActive());
    EXPECT_FALSE(terms.panel()->isActive());
}

TEST_F(MainScenePanels, ThreeEventsLabelTheFirstThreeButtonsAndOpenTheirPages)
{
    showMenu(
        QStringLiteral("STATUS=SUCCESS&DATA=[{\"buttonLabel\":\"Copa Estadual\",\"eventUrl\":"
                       "\"fed.example/e/1\"},{\"buttonLabel\":\"Festival Infantil\",\"eventUrl\":"
                       "\"fed.example/e/2%41 b\"},{\"buttonLabel\":\"Open de Poomsae\","
                       "\"eventUrl\":\"fed.example/e/3\"}]")
            .toUtf8());
    EXPECT_EQ(server.requests().last().target,
              "/WebKeltService/ServLet?ACTION=GET_TOP_10_EVENTS&USER_ID=s1&STATE=ZQ");
    EXPECT_TRUE(menu.scrollViewContent()->isVisible());
    EXPECT_EQ(label(0), u"Copa Estadual"_s);
    EXPECT_EQ(label(1), u"Festival Infantil"_s);
    EXPECT_EQ(label(2), u"Open de Poomsae"_s);
    for (int i = 3; i < 10; ++i)
        EXPECT_EQ(label(i), u"Evento %1"_s.arg(i + 1));

    eventButton(5)->click();
    EXPECT_TRUE(env.device.openedUrls.isEmpty());
    eventButton(1)->click();
    EXPECT_EQ(env.device.openedUrls, QStringList {u"http://fed.example/e/2%41 b"_s});
    // The stored places are read again on every labelling.
    EXPECT_NE(RegistrationListEventoManager::instance, nullptr);
}

TEST_F(MainScenePanels, AFailedOrUnreadableReplyLeavesTheButtonsAsTheyWere)
{
    showMenu(R"(STATUS=SUCCESS&DATA=[{"buttonLabel":"Copa","eventUrl":"x.example"}])");
    ASSERT_EQ(label(0), u"Copa"_s);

    for (const QByteArray &reply :
         {QByteArray("STATUS=FAIL&ERROR=x"), QByteArray("STATUS=SUCCESSO"),
          QByteArray("<html>oops</html>")}) {
        SCOPED_TRACE(reply.toStdString());
        showMenu(reply);
        EXPECT_FALSE(menu.scrollViewContent()->isVisible());
        EXPECT_EQ(label(0), u"Copa"_s);
        EXPECT_TRUE(MessageDialogCreator::openDialogs().isEmpty());
    }
    // A DATA that is not an event array counts as no events.
    showMenu("STATUS=SUCCESS&DATA={\"nope\":1}");
    EXPECT_TRUE(menu.scrollViewContent()->isVisible());
    EXPECT_EQ(label(0), u"Copa"_s);
    eventButton(0)->click();
    EXPECT_TRUE(env.device.openedUrls.isEmpty());

    menu.buttonAccessPanelLogin()->click();
    EXPECT_EQ(panels.GetCurrentPanel(), PanelType::PanelLogin);
    EXPECT_FALSE(menu.buttonEventoMusical()->isVisible());
    EXPECT_FALSE(menu.buttonTocarEvento()->isVisible());
}

TEST_F(MainScenePanels, TheMusicEntriesShowWithTheirViewsAndOpenThemInPlaceOfTheMenu)
{
    PanelController create;
    PanelController play;
    panels.setView(PanelMenuActionsController::kViewCreateEvent, create.panel());
    panels.setView(PanelMenuActionsController::kViewUseCreateEvent, play.panel());
    server.setDefaultReply(Reply::ok("STATUS=FAIL"));
    showMenu("STATUS=FAIL");
    EXPECT_TRUE(menu.buttonEventoMusical()->isVisible());
    EXPECT_TRUE(menu.buttonTocarEvento()->isVisible());

    menu.buttonEventoMusical()->click();
    EXPECT_EQ(panels.currentView(), PanelMenuActionsController::kViewCreateEvent);
    EXPECT_TRUE(create.panel()->isActive());
    EXPECT_FALSE(menu.panel()->isActive());
    EXPECT_EQ(panels.stackOfPanels, QList<PanelType> {PanelType::PanelMenuActions});

    // Closing shows the menu again; one view at a time; any panel shown closes the view.
    panels.CloseView();
    EXPECT_TRUE(menu.panel()->isActive());
    EXPECT_FALSE(create.panel()->isActive());
    menu.buttonTocarEvento()->click();
    menu.buttonEventoMusical()->click();
    EXPECT_FALSE(play.panel()->isActive());
    EXPECT_TRUE(create.panel()->isActive());
    panels.ShowPanel(PanelType::PanelLogin);
    EXPECT_FALSE(create.panel()->isActive());
    EXPECT_TRUE(panels.currentView().isEmpty());
    EXPECT_TRUE(login.panel()->isActive());
    panels.ShowView(u"NoSuchView"_s);
    EXPECT_TRUE(login.panel()->isActive());
}

TEST(SceneComponents, SpinnerTurnsOnScaledTimeOnly)
{
    ManualFrameLoop loop;
    RotateObject spin(QVector3D(0, 90, 270), nullptr);
    loop.advance(1.0, 0.25);
    EXPECT_FLOAT_EQ(spin.rotation().y(), 90.0f);
    EXPECT_FLOAT_EQ(spin.rotation().z(), 270.0f);
    loop.advance(0.5, 0.25);
    EXPECT_FLOAT_EQ(spin.rotation().z(), 45.0f); // 405 wraps
    loop.setTimeScale(0.0); // a dialog is open
    loop.advance(2.0, 0.25);
    EXPECT_FLOAT_EQ(spin.rotation().z(), 45.0f);
}

TEST(SceneComponents, HoldPositionAndDropdownPlaceholder)
{
    ManualFrameLoop loop;
    HoldPosition hold;
    hold.setPosition(QVector3D(5, 6, 7));
    loop.advanceFrames(1);
    EXPECT_EQ(hold.position(), QVector3D(0.0f, 0.0f, 0.36f));

    WidgetModel hint;
    DropdownController dd(&hint);
    for (const auto &[index, shown] :
         {std::pair {2, false}, std::pair {0, true}, std::pair {1, false}}) {
        dd.OnValueChanged(index);
        EXPECT_EQ(hint.isVisible(), shown) << index;
    }
}

} // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
