// SPDX-License-Identifier: MIT
// The athlete's belt knowledge screen through the real QML, against the real
// dorvel-server and, for the failure, a scripted one.
#include "AppJourney.h"
#include "DorvelController.h"
#include "DorvelScene.h"
#include "MessageDialogCreator.h"
#include "ScriptedHttpServer.h"
#include "TarnServicesAPI.h"
#include "TarnServicesMobileAPI.h"
#include "UserInfo.h"

using namespace Qt::StringLiterals;

namespace {

// The refused belt is asked for before the terms are accepted, so they are not accepted up front.
class AthleteExtras : public AppJourney
{
protected:
    AthleteExtras()
        : AppJourney({.usageTermsAccepted = false})
    {
    }

    void loginAthlete(const QString &user)
    {
        acceptUsageTerms();
        startApp();
        logIn(user, kAthletePassword, u"buttonLoginAtleta"_s);
        ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
    }
};

TEST_F(AthleteExtras, TheBeltPanelShowsTheFederationsTextForTheAthletesBelt)
{
    loginAthlete(u"ZQ1007"_s);
    const QString P = u"PanelConhecimentoGub"_s;
    ASSERT_TRUE(clickIn(u"PanelAtleta"_s, u"buttonConhecimentoFaixa"_s));
    ASSERT_TRUE(waitShown(P));
    EXPECT_TRUE(
        waitText(P, u"conhecimento"_s,
                 u"Poomsae Taeguk Ee Jang; defesa alta Olgul Makki; chute Yop Tchagui; a origem "
                 u"do Taekwondo."_s));
    EXPECT_EQ(textOf(P, u"txFaixa"_s), u"Faixa Amarela"_s);
    ui.screenshot(u"belt-knowledge"_s);

    // A belt whose name has blanks reaches the server intact.
    ASSERT_TRUE(clickIn(P, u"buttonBack"_s));
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
    DorvelController::userInfo->corFaixa = u"Vermelha e Preta"_s;
    ASSERT_TRUE(clickIn(u"PanelAtleta"_s, u"buttonConhecimentoFaixa"_s));
    ASSERT_TRUE(waitShown(P));
    EXPECT_TRUE(waitText(P, u"conhecimento"_s,
                         u"Poomsae Koryo; os deveres do Pon; ética e disciplina do Taekwondo."_s));
    EXPECT_TRUE(MessageDialogCreator::openDialogs().isEmpty());
}

TEST_F(AthleteExtras, ARefusedBeltShowsTheFailureDialogAndKeepsTheText)
{
    ScriptedHttpServer federation;
    ASSERT_TRUE(federation.listen());
    federation.setHandler([](const ScriptedHttpServer::Request &r) {
        if (r.target.contains("ACTION=CONHECIMENTO_FAIXA"))
            return ScriptedHttpServer::Reply::ok(
                QStringLiteral("STATUS=FAIL&ERROR=a faixa Lilás não está cadastrada").toUtf8());
        return ScriptedHttpServer::Reply::ok("STATUS=FAIL");
    });
    TarnServicesMobileAPI::urlFirstServer = federation.baseUrl() + u"/WebKeltService/ServLet"_s;
    TarnServicesAPI api;
    env.scenes->loadSceneNow(DorvelScene::kName);
    ASSERT_TRUE(waitShown(u"PanelUsageTerms"_s));
    DorvelController::userInfo->corFaixa = u"Lilás"_s;
    TarnServicesAPI::sessionId = u"f00d"_s;
    const QString P = u"PanelConhecimentoGub"_s;
    scene()->panelsController()->ShowPanel(PanelType::PanelConhecimentoGub);
    ASSERT_TRUE(waitShown(P));
    const QString before = textOf(P, u"conhecimento"_s);
    ASSERT_TRUE(
        runUntil([&] { return QmlHarness::isUsable(itemIn(u"messageDialog0"_s, u"buttonOk"_s)); }));
    EXPECT_EQ(
        textOf(u"messageDialog0"_s, u"textMessage"_s),
        u"Não foi possivel encontrar informações sobre essa faixa,\na faixa Lilás não está cadastrada."_s);
    EXPECT_EQ(textOf(u"messageDialog0"_s, u"buttonOk"_s), u"Ok"_s);
    ui.screenshot(u"belt-knowledge-refused"_s);
    ASSERT_TRUE(clickIn(u"messageDialog0"_s, u"buttonOk"_s));
    ASSERT_TRUE(runUntil([] { return MessageDialogCreator::openDialogs().isEmpty(); }));
    EXPECT_EQ(textOf(P, u"conhecimento"_s), before);
    EXPECT_EQ(federation.requests().last().target,
              "/WebKeltService/"
              "ServLet?ACTION=CONHECIMENTO_FAIXA&USER_ID=f00d&EST_ID=1&FAI_ID=Lil%C3%A1s");
    TarnServicesAPI::sessionId.clear();
}

} // namespace
