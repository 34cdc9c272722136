// SPDX-License-Identifier: MIT
#include "AcademiaInfo.h"
#include "DebugLog.h"
#include "PanelFixture.h"
#include "PanelLoadingController.h"
#include "PanelLoginController.h"

using namespace Qt::StringLiterals;
using Reply = ScriptedHttpServer::Reply;

namespace {

class PanelLogin : public PanelFixture
{
protected:
    PanelLogin()
    {
        install(PanelType::PanelLogin, &ctrl);
        panels.ShowPanel(PanelType::PanelLogin);
    }
    void tick() { env.loop.advance(0.02, 0.02); }

    PanelLoadingController loading;
    PanelLoginController ctrl;
};

TEST_F(PanelLogin, AthleteAndAcademyNeedBothFieldsTheCardHolderDoesNot)
{
    const struct
    {
        QString login;
        QString senha;
        bool enabled;
    } cases[] = {
        {u""_s, u""_s, false},
        {u"ZQ1001"_s, u""_s, false},
        {u"  "_s, u"atleta123"_s, false},
        {u"ZQ1001"_s, u" \t"_s, false},
        {u" ZQ1001"_s, u"x"_s, true},
    };
    for (const auto &c : cases) {
        ctrl.ifLogin()->setText(c.login);
        ctrl.ifPassWord()->setText(c.senha);
        tick();
        EXPECT_EQ(ctrl.buttonLoginAtleta()->isInteractable(), c.enabled) << c.login.toStdString();
        EXPECT_EQ(ctrl.buttonLoginAcademia()->isInteractable(), c.enabled);
        EXPECT_TRUE(ctrl.buttonControleJoyStick()->isInteractable());
    }

    ctrl.ifLogin()->setText(u""_s);
    ctrl.ifPassWord()->setText(u""_s);
    tick();
    server.enqueue(Reply::ok("STATUS=FAIL&ERROR=Login vazio"));
    ctrl.buttonLoginAtleta()->click(); // ignored: not interactable
    ctrl.buttonControleJoyStick()->click();
    EXPECT_EQ(waitForRequest(),
              "/WebKeltService/ServLet?ACTION=USER_LOGIN&USER_ID=%23sess%231&LOGIN=&SENHA="
              "&TIPO=TIPO_ATLETA&ESTADO=1");
    ASSERT_TRUE(waitForDialog());
    EXPECT_EQ(server.requestCount(), 1);
}

TEST_F(PanelLogin, ACardHolderLoginOpensTheCardAndRemembersTheCardType)
{
    ctrl.ifLogin()->setText(u" ZQ 1001 "_s);
    ctrl.ifPassWord()->setText(u"atleta123"_s);
    server.enqueue(Reply::ok(R"(STATUS=SUCCESS&FILIADO={"id":"1","nomeCompleto":"Ana"})"));
    ctrl.buttonControleJoyStick()->click();
    EXPECT_TRUE(loading.panelLoading()->isActive());
    EXPECT_EQ(waitForRequest(),
              "/WebKeltService/ServLet?ACTION=USER_LOGIN&USER_ID=%23sess%231&LOGIN=%20ZQ%201001%20"
              "&SENHA=atleta123&TIPO=TIPO_ATLETA&ESTADO=1");
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return current() == PanelType::PanelCartaoAtleta; }));
    EXPECT_FALSE(loading.panelLoading()->isActive());
    EXPECT_EQ(DorvelController::userInfo->nomeCompleto, u"Ana"_s);
    EXPECT_EQ(LoginInfo::loginInfo.login, u" ZQ 1001 "_s);
    EXPECT_EQ(LoginInfo::loginInfo.senha, u"atleta123"_s);
    EXPECT_EQ(LoginInfo::loginInfo.tipo, u"TIPO_CARTAO"_s);
    // Stored only in the secure store, password and all.
    EXPECT_TRUE(env.secure.value(LoginInfo::LOG_DATA_KEY).contains(u"atleta123"_s));
    for (const QString &key : env.settings.keys())
        EXPECT_FALSE(env.settings.getString(key).contains(u"atleta123"_s)) << key.toStdString();
}

TEST_F(PanelLogin, AnAthleteLoginOpensTheAthletePanel)
{
    ctrl.ifLogin()->setText(u"ZQ1002"_s);
    ctrl.ifPassWord()->setText(u"atleta123"_s);
    tick();
    server.enqueue(Reply::ok(R"(STATUS=SUCCESS&FILIADO={"id":"2","regZENTA":"ZQ1002"})"));
    ctrl.buttonLoginAtleta()->click();
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return current() == PanelType::PanelAtleta; }));
    EXPECT_EQ(DorvelController::userInfo->regZENTA, u"ZQ1002"_s);
    EXPECT_EQ(LoginInfo::loginInfo.tipo, u"TIPO_ATLETA"_s);
}

TEST_F(PanelLogin, AnAcademyKeepsTheLoginTextAsItsNumber)
{
    ctrl.ifLogin()->setText(u" 12.345.678/0001-95"_s);
    ctrl.ifPassWord()->setText(u"academia123"_s);
    tick();
    server.enqueue(Reply::ok(
        R"(STATUS=SUCCESS&ACADEMIA={"id":"1","nomeFantasia":"Tigre","cpfCnpjNumero":"x"})"));
    ctrl.buttonLoginAcademia()->click();
    EXPECT_TRUE(waitForRequest().contains("&TIPO=TIPO_ACADEMIA&"));
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return current() == PanelType::PanelAcademia; }));
    EXPECT_EQ(DorvelController::academiaInfo->nomeFantasia, u"Tigre"_s);
    EXPECT_EQ(DorvelController::academiaInfo->cpfCnpjNumero, u" 12.345.678/0001-95"_s);
    EXPECT_EQ(LoginInfo::loginInfo.tipo, u"TIPO_ACADEMIA"_s);
}

TEST_F(PanelLogin, ARefusalShowsTheReasonAndChangesNothing)
{
    LoginInfo::loginInfo = {u"antes"_s, u"senha-antiga"_s, u"TIPO_ATLETA"_s};
    const UserInfo before = *DorvelController::userInfo;
    ctrl.ifLogin()->setText(u"ZQ1001"_s);
    ctrl.ifPassWord()->setText(u"errada99"_s);
    tick();
    server.enqueue(Reply::ok(QStringLiteral("STATUS=FAIL&ERROR=Senha inválida").toUtf8()));
    ctrl.buttonLoginAtleta()->click();
    ASSERT_TRUE(waitForDialog());
    EXPECT_EQ(dialogTexts(),
              QStringList {u"Não foi possivel Logar no sistema,\nSenha inválida."_s});
    EXPECT_EQ(current(), PanelType::PanelLogin);
    EXPECT_EQ(LoginInfo::loginInfo.login, u"antes"_s);
    EXPECT_EQ(*DorvelController::userInfo, before);
    EXPECT_FALSE(env.secure.contains(LoginInfo::LOG_DATA_KEY));
}

TEST_F(PanelLogin, ASuccessWithoutAReadableRecordIsAFailedLogin)
{
    LoginInfo::loginInfo = {u"antes"_s, u"senha-antiga"_s, u"TIPO_ATLETA"_s};
    DorvelController::userInfo->regZENTA = u"ZQ1001"_s;
    DorvelController::academiaInfo->nomeFantasia = u"Tigre"_s;
    const UserInfo athleteBefore = *DorvelController::userInfo;
    const AcademiaInfo academyBefore = *DorvelController::academiaInfo;
    const struct
    {
        Button *button;
        QByteArray reply;
    } cases[] = {
        {ctrl.buttonLoginAtleta(), R"(STATUS=SUCCESS&FILIADO={"id":"2","regZ)"},
        {ctrl.buttonLoginAtleta(), "STATUS=SUCCESS"},
        {ctrl.buttonControleJoyStick(), "STATUS=SUCCESS&FILIADO=[1,2]"},
        {ctrl.buttonLoginAcademia(), "STATUS=SUCCESS&ACADEMIA={\"id\":"},
        {ctrl.buttonLoginAcademia(), "STATUS=SUCCESS&ACADEMIA="},
    };
    ctrl.ifLogin()->setText(u"ZQ1002"_s);
    ctrl.ifPassWord()->setText(u"atleta123"_s);
    tick();
    int sent = 0;
    for (const auto &c : cases) {
        SCOPED_TRACE(c.reply.toStdString());
        server.enqueue(Reply::ok(c.reply));
        c.button->click();
        waitForRequest(++sent);
        ASSERT_TRUE(waitForDialog());
        EXPECT_EQ(takeDialogs(), QStringList {u"Não foi possivel Logar no sistema,\n."_s});
        EXPECT_EQ(current(), PanelType::PanelLogin);
        EXPECT_FALSE(loading.panelLoading()->isActive());
        EXPECT_EQ(*DorvelController::userInfo, athleteBefore);
        EXPECT_EQ(*DorvelController::academiaInfo, academyBefore);
        EXPECT_EQ(LoginInfo::loginInfo.login, u"antes"_s);
        EXPECT_FALSE(env.secure.contains(LoginInfo::LOG_DATA_KEY));
    }
}

TEST_F(PanelLogin, TheReplyIsLoggedWithoutThePassword)
{
    DebugLog::clearCaptured();
    DebugLog::install();
    ctrl.ifLogin()->setText(u"ZQ1001"_s);
    ctrl.ifPassWord()->setText(u"Xyz-9871"_s);
    tick();
    // A server that echoes what it was sent must not get the password into the log either.
    server.enqueue(Reply::ok("STATUS=FAIL&ERROR=Xyz-9871"));
    ctrl.buttonLoginAtleta()->click();
    ASSERT_TRUE(waitForDialog());
    const QString log = DebugLog::capturedLines().join(u'\n');
    EXPECT_TRUE(log.contains(u"Response: "_s));
    EXPECT_FALSE(log.contains(u"Xyz-9871"_s)) << log.toStdString();
}

TEST_F(PanelLogin, TheFieldsStartFromTheLastLoginOnceAndTheOtherButtonsNavigate)
{
    // A fresh panel in a new run: the stored login fills it.
    env.secure.setValue(
        LoginInfo::LOG_DATA_KEY,
        u"{\"login\":\"ZQ1009\",\"senha\":\"guardada1\",\"tipo\":\"TIPO_CARTAO\"}"_s);
    PanelLoginController fresh;
    env.loop.advanceFrames(1);
    EXPECT_EQ(fresh.ifLogin()->text(), u"ZQ1009"_s);
    EXPECT_EQ(fresh.ifPassWord()->text(), u"guardada1"_s);
    EXPECT_TRUE(fresh.ifPassWord()->isPassword());
    fresh.ifLogin()->setText(u"outro"_s);
    env.loop.advanceFrames(3);
    EXPECT_EQ(fresh.ifLogin()->text(), u"outro"_s);

    ctrl.buttonPlacarLuta()->click();
    EXPECT_EQ(current(), PanelType::PanelCompeticao);
    ctrl.buttonBack()->click();
    EXPECT_EQ(current(), PanelType::PanelMenuActions);
}

} // namespace
