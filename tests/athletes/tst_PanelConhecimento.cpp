// SPDX-License-Identifier: MIT
#include "PanelConhecimentoController.h"
#include "PanelFixture.h"

using namespace Qt::StringLiterals;
using Reply = ScriptedHttpServer::Reply;

namespace {

class PanelConhecimento : public PanelFixture
{
protected:
    PanelConhecimento()
    {
        DorvelController::userInfo->corFaixa = u"Amarela"_s;
        install(PanelType::PanelConhecimentoGub, &ctrl);
    }
    static QByteArray query(const QByteArray &faixa)
    {
        return "/WebKeltService/"
               "ServLet?ACTION=CONHECIMENTO_FAIXA&USER_ID=%23sess%231&EST_ID=1&FAI_ID="
            + faixa;
    }

    PanelConhecimentoController ctrl;
};

TEST_F(PanelConhecimento, EachShowingAsksForTheRecordsBeltAsItStands)
{
    const struct
    {
        QString corFaixa;
        QByteArray faiId;
    } cases[] = {
        {u"Amarela"_s, "Amarela"},
        {u"Vermelha e Preta"_s, "Vermelha%20e%20Preta"},
        {u""_s, ""},
        {u" Azul"_s, "%20Azul"},
    };
    int n = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.corFaixa.toStdString());
        DorvelController::userInfo->corFaixa = c.corFaixa;
        server.enqueue(Reply::ok("STATUS=SUCCESS&TEXTO_FAIXA=texto"));
        panels.ShowPanel(PanelType::PanelConhecimentoGub);
        EXPECT_EQ(waitForRequest(++n), query(c.faiId));
    }
}

TEST_F(PanelConhecimento, ASuccessShowsTheTextAndAFailureKeepsItBehindADialog)
{
    const QString initial = ctrl.conhecimento()->text();
    EXPECT_FALSE(initial.isEmpty());
    server.enqueue(Reply::ok(
        QStringLiteral("STATUS=SUCCESS&TEXTO_FAIXA=Poomsae Taeguk Ee Jang; chute Yop Tchagui.")
            .toUtf8()));
    panels.ShowPanel(PanelType::PanelConhecimentoGub);
    waitForRequest(1);
    // No busy indicator, and the label keeps its text until the answer.
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return ctrl.conhecimento()->text() != initial; }));
    EXPECT_EQ(ctrl.conhecimento()->text(), u"Poomsae Taeguk Ee Jang; chute Yop Tchagui."_s);
    EXPECT_EQ(ctrl.txFaixa()->text(), u"Faixa Amarela"_s);
    EXPECT_TRUE(MessageDialogCreator::openDialogs().isEmpty());

    const struct
    {
        Reply reply;
        QString message;
    } failures[] = {
        {Reply::ok(QStringLiteral("STATUS=FAIL&ERROR=a faixa Lilás não está cadastrada").toUtf8()),
         u"Não foi possivel encontrar informações sobre essa faixa,\na faixa Lilás não está cadastrada."_s},
        {Reply::ok("garbled"), u"Não foi possivel encontrar informações sobre essa faixa,\n."_s},
    };
    int n = 1;
    for (const auto &f : failures) {
        SCOPED_TRACE(f.message.toStdString());
        server.enqueue(f.reply);
        panels.ShowPanel(PanelType::PanelConhecimentoGub);
        waitForRequest(++n);
        ASSERT_TRUE(waitForDialog());
        EXPECT_EQ(dialogTexts(), QStringList {f.message});
        EXPECT_EQ(AppTestEnv::dialogTitle(MessageDialogCreator::openDialogs().first()),
                  u"DorvelSystem"_s);
        EXPECT_EQ(ctrl.conhecimento()->text(), u"Poomsae Taeguk Ee Jang; chute Yop Tchagui."_s);
        qDeleteAll(MessageDialogCreator::openDialogs());
    }
}

TEST_F(PanelConhecimento, NoReplySaysTheServerWasNotReached)
{
    server.stopListening();
    panels.ShowPanel(PanelType::PanelConhecimentoGub);
    ASSERT_TRUE(waitForDialog());
    EXPECT_EQ(
        dialogTexts(),
        QStringList {
            u"Não foi possivel encontrar informações sobre essa faixa,\no servidor não pôde ser alcançado.\nPor favor verifique sua conexão."_s});
}

TEST_F(PanelConhecimento, ThePhotoAndBackButtonsPushTheirPanelsAndComingBackAsksAgain)
{
    server.setDefaultReply(Reply::ok("STATUS=SUCCESS&TEXTO_FAIXA=t"));
    panels.ShowPanel(PanelType::PanelAtleta);
    panels.ShowPanel(PanelType::PanelConhecimentoGub);
    waitForRequest(1);
    ctrl.buttonCapturarFoto()->click();
    EXPECT_EQ(current(), PanelType::PanelCapturePhoto);
    // The photo panel's own back button closes it.
    panels.OnButtonCloseClicked();
    EXPECT_EQ(current(), PanelType::PanelConhecimentoGub);
    EXPECT_EQ(waitForRequest(2), query("Amarela"));
    ctrl.buttonBack()->click();
    EXPECT_EQ(panels.stackOfPanels,
              (QList<PanelType> {PanelType::PanelAtleta, PanelType::PanelConhecimentoGub,
                                 PanelType::PanelAtleta}));
}

} // namespace
