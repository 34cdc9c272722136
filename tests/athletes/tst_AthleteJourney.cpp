// SPDX-License-Identifier: MIT
// The athlete's journey through the real QML against the real dorvel-server: terms, menu, login,
// athlete panel, both sides of the card, the last login across a restart.
#include "AppJourney.h"
#include "DebugLog.h"
#include "DorvelController.h"
#include "DorvelScene.h"
#include "InputField.h"
#include "LoginInfo.h"
#include "MemorySecureStore.h"
#include "PanelAtletaController.h"
#include "PlatformRecordStorage.h"
#include "QRCodeReader.h"
#include "QRUtils.h"
#include "ScriptedHttpServer.h"
#include "TarnServicesAPI.h"
#include "TarnServicesMobileAPI.h"
#include "UserInfo.h"

#include <QProcess>
#include <QQuickItem>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const QString kPassword = AppJourney::kAthletePassword;

// The first run sees the usage terms; the other journeys accept them before they start.
class Journey : public AppJourney
{
protected:
    Journey()
        : AppJourney({.usageTermsAccepted = false})
    {
    }

    void login(const QString &user, const QString &button)
    {
        logIn(user, kPassword, button, u"login"_s);
    }

    static QByteArray zbarBytes(const QImage &image)
    {
        const QString zbarimg = qEnvironmentVariable("DORVEL_ZBARIMG");
        if (zbarimg.isEmpty() || zbarimg.endsWith(u"NOTFOUND"_s))
            return "<no zbarimg>";
        QTemporaryDir dir;
        const QString png = dir.filePath(u"code.png"_s);
        image.save(png);
        QProcess zbar;
        zbar.start(zbarimg, {u"--raw"_s, u"-q"_s, u"-Sbinary"_s, png});
        zbar.waitForFinished(60000);
        return zbar.readAllStandardOutput();
    }
};

TEST_F(Journey, TheFirstRunStaysOnTheTermsUntilTheToggleAndTheNextGoesToTheMenu)
{
    startApp();
    ASSERT_TRUE(waitShown(u"PanelUsageTerms"_s));
    ui.screenshot(u"terms"_s);
    EXPECT_FALSE(clickIn(u"PanelUsageTerms"_s, u"buttonNext"_s)); // not usable yet
    env.loop.advance(1.0);
    EXPECT_TRUE(shown(u"PanelUsageTerms"_s));
    EXPECT_FALSE(
        itemIn(u"PanelUsageTerms"_s, u"termsText"_s)->property("text").toString().isEmpty());

    ASSERT_TRUE(clickIn(u"PanelUsageTerms"_s, u"tgUsageTerms"_s));
    EXPECT_EQ(env.settings.getInt(u"USAGE_TERM_KEY"_s), 1);
    ASSERT_TRUE(clickIn(u"PanelUsageTerms"_s, u"buttonNext"_s));
    ASSERT_TRUE(waitShown(u"PanelMenuActions"_s));
    // The demo server's ten events label the ten buttons.
    ASSERT_TRUE(runUntil([this] {
        return textOf(u"ButtonEventPlace_0"_s, u"Text"_s) == u"Copa Estadual de Kyorugui"_s;
    }));
    ui.screenshot(u"menu"_s);

    // The next start of the main scene: the menu at once, the terms in the history beneath it.
    env.scenes->loadSceneNow(DorvelScene::kName);
    env.loop.advance(0);
    ASSERT_TRUE(waitShown(u"PanelMenuActions"_s));
    EXPECT_EQ(scene()->panelsController()->stackOfPanels,
              (QList<PanelType> {PanelType::PanelUsageTerms, PanelType::PanelMenuActions}));
}

TEST_F(Journey, AThreeEventMenuLabelsItsFirstButtonsAndOpensTheEventPage)
{
    // The scripted server stands in for the federation with exactly three events.
    ScriptedHttpServer events;
    ASSERT_TRUE(events.listen());
    events.setDefaultReply(ScriptedHttpServer::Reply::ok(
        QStringLiteral("STATUS=SUCCESS&DATA=[{\"buttonLabel\":\"Seletiva Estadual\",\"eventUrl\":"
                       "\"fed.example/seletiva\"},{\"buttonLabel\":\"Exame de Faixa\",\"eventUrl\":"
                       "\"fed.example/exame\"},{\"buttonLabel\":\"Curso de Árbitros\",\"eventUrl\":"
                       "\"fed.example/curso\"}]")
            .toUtf8()));
    TarnServicesMobileAPI::urlFirstServer = events.baseUrl() + u"/WebKeltService/ServLet"_s;
    TarnServicesAPI api;
    acceptUsageTerms();
    env.scenes->loadSceneNow(DorvelScene::kName);
    ASSERT_TRUE(waitShown(u"PanelMenuActions"_s));
    ASSERT_TRUE(
        runUntil([this] { return QmlHarness::isUsable(ui.item(u"ButtonEventPlace_2"_s)); }));
    EXPECT_EQ(textOf(u"ButtonEventPlace_0"_s, u"Text"_s), u"Seletiva Estadual"_s);
    EXPECT_EQ(textOf(u"ButtonEventPlace_1"_s, u"Text"_s), u"Exame de Faixa"_s);
    EXPECT_EQ(textOf(u"ButtonEventPlace_2"_s, u"Text"_s), u"Curso de Árbitros"_s);
    for (int i = 3; i < 10; ++i)
        EXPECT_EQ(textOf(u"ButtonEventPlace_%1"_s.arg(i), u"Text"_s), u"Evento %1"_s.arg(i + 1));

    ASSERT_TRUE(ui.click(u"ButtonEventPlace_5"_s));
    EXPECT_TRUE(env.device.openedUrls.isEmpty());
    ASSERT_TRUE(ui.click(u"ButtonEventPlace_1"_s));
    EXPECT_EQ(env.device.openedUrls, QStringList {u"http://fed.example/exame"_s});
}

TEST_F(Journey, AnAthleteSeesHisRecordAndEachFailingFieldSaysWhy)
{
    acceptUsageTerms();
    startApp();
    login(u"ZQ1007"_s, u"buttonLoginAtleta"_s);
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
    const QString P = u"PanelAtleta"_s;
    EXPECT_EQ(textOf(P, u"ifNome"_s), u"Gabriela Teixeira"_s);
    EXPECT_EQ(textOf(P, u"ifRegZenta"_s), u"ZQ1007"_s);
    EXPECT_EQ(textOf(P, u"ifGrau"_s), u"8 Gub"_s);
    EXPECT_EQ(textOf(P, u"ifFaixa"_s), u"Amarela"_s);
    EXPECT_EQ(textOf(P, u"ifAcademia"_s), u"Academia Tigre Dourado"_s);
    EXPECT_EQ(textOf(P, u"ifCpfNumeroTextMask"_s), DorvelController::userInfo->numeroCPF);
    EXPECT_EQ(textOf(P, u"ifDTNasctoTextMask"_s), DorvelController::userInfo->dtNascto);
    EXPECT_TRUE(itemIn(P, u"tgFem"_s)->property("checked").toBool());
    EXPECT_FALSE(itemIn(P, u"tgMasc"_s)->property("checked").toBool());
    EXPECT_TRUE(QmlHarness::isUsable(itemIn(P, u"fotoAtleta"_s)));
    EXPECT_EQ(LoginInfo::loginInfo.tipo, u"TIPO_ATLETA"_s);
    ui.screenshot(u"athlete"_s);

    auto *ctrl = scene()->panelController<PanelAtletaController>(PanelType::PanelAtleta);
    ASSERT_NE(ctrl, nullptr);
    // E-mail and phone are his record's; he corrects them, and a half-typed address is refused.
    EXPECT_EQ(textOf(P, u"ifEMail"_s), u"atleta7@example.org"_s);
    EXPECT_EQ(textOf(P, u"ifCelPhoneTextMask"_s), u"(11)98007-1021"_s);
    ctrl->ifEMail()->setText(QString());
    ASSERT_TRUE(typeIn(P, u"ifEMail"_s, u"gabi@example"_s));
    ASSERT_TRUE(clickIn(P, u"buttonSalvarAtleta"_s));
    EXPECT_EQ(
        answerDialog(),
        u"O E-Mail é obrigatório para salvar seu registro e deve ter a forma nome@dominio.."_s);
    ctrl->ifEMail()->setText(QString());
    ASSERT_TRUE(typeIn(P, u"ifEMail"_s, u"gabi@example.org"_s));
    ctrl->ifCelPhone()->setText(QString());
    ASSERT_TRUE(typeIn(P, u"ifCelPhone"_s, u"11987654321"_s));
    EXPECT_EQ(textOf(P, u"ifCelPhoneTextMask"_s), u"(11)98765-4321"_s);

    const struct
    {
        InputField *field;
        QString message;
    } cases[] = {
        {ctrl->ifCpfNumero(), u"O CPF é obrigatório para salvar seu registro."_s},
        {ctrl->ifDTNascto(), u"O Data Nascimento é obrigatório para salvar seu registro."_s},
        {ctrl->ifNome(), u"O Nome é obrigatório para salvar seu registro.."_s},
        {ctrl->ifEMail(), u"O E-Mail é obrigatório para salvar seu registro.."_s},
        {ctrl->ifCelPhone(), u"O Número do Celular é obrigatório para salvar seu registro.."_s},
        {ctrl->ifPeso(), u"O Peso é obrigatório para salvar seu registro.."_s},
    };
    for (const auto &c : cases) {
        const QString kept = c.field->text();
        c.field->setText(u"  "_s);
        ASSERT_TRUE(clickIn(P, u"buttonSalvarAtleta"_s));
        EXPECT_EQ(answerDialog(), c.message);
        c.field->setText(kept);
    }
    ctrl->ifPeso()->setText(u"9"_s);
    ASSERT_TRUE(clickIn(P, u"buttonSalvarAtleta"_s));
    EXPECT_EQ(answerDialog(),
              u"O Peso é obrigatório para salvar seu registro e deve ser no mínimo 10 Kg.."_s);

    // A good save reaches the server: a new login reads the new weight and sex back.
    ctrl->ifPeso()->setText(u"61"_s);
    ASSERT_TRUE(clickIn(P, u"tgMasc"_s));
    ASSERT_TRUE(clickIn(P, u"buttonSalvarAtleta"_s));
    EXPECT_EQ(answerDialog(), u"Dados gravados com sucesso no sistema."_s);
    ASSERT_TRUE(clickIn(P, u"buttonBack"_s));
    ASSERT_TRUE(waitShown(u"PanelLogin"_s));
    ASSERT_TRUE(clickIn(u"PanelLogin"_s, u"buttonLoginAtleta"_s));
    ASSERT_TRUE(runUntil([] { return DorvelController::userInfo->peso == u"61"_s; }));
    ASSERT_TRUE(waitShown(P));
    EXPECT_EQ(textOf(P, u"ifPeso"_s), u"61"_s);
    EXPECT_EQ(textOf(P, u"ifEMail"_s), u"gabi@example.org"_s);
    EXPECT_EQ(textOf(P, u"ifCelPhoneTextMask"_s), u"(11)98765-4321"_s);
    EXPECT_TRUE(itemIn(P, u"tgMasc"_s)->property("checked").toBool());
    EXPECT_TRUE(DebugLog::capturedLines().join(u'\n').contains(u"Response: "_s));

    // Another athlete on this phone sees his own e-mail and phone, never hers.
    ASSERT_TRUE(clickIn(P, u"buttonBack"_s));
    ASSERT_TRUE(waitShown(u"PanelLogin"_s));
    auto *ctrlLogin = scene()->panelController<PanelController>(PanelType::PanelLogin);
    ASSERT_NE(ctrlLogin, nullptr);
    ctrlLogin->property("ifLogin").value<InputField *>()->setText(u"ZQ1002"_s);
    ASSERT_TRUE(clickIn(u"PanelLogin"_s, u"buttonLoginAtleta"_s));
    ASSERT_TRUE(runUntil([] { return DorvelController::userInfo->regZENTA == u"ZQ1002"_s; }));
    ASSERT_TRUE(waitShown(P));
    EXPECT_EQ(textOf(P, u"ifEMail"_s), u"atleta2@example.org"_s);
    EXPECT_EQ(textOf(P, u"ifCelPhoneTextMask"_s), u"(11)98002-1006"_s);
}

TEST_F(Journey, ACardHolderSeesBothSidesWithACodeThatReadsBackToHim)
{
    acceptUsageTerms();
    startApp();
    login(u"ZQ1017"_s, u"buttonControleJoyStick"_s);
    ASSERT_TRUE(waitShown(u"PanelCartaoAtleta"_s));
    const QString id = DorvelController::userInfo->id;
    ASSERT_FALSE(id.isEmpty());
    EXPECT_EQ(LoginInfo::loginInfo.tipo, u"TIPO_CARTAO"_s);
    EXPECT_TRUE(env.device.fullBrightness);
    EXPECT_EQ(textOf(u"PanelCartaoAtleta"_s, u"ifNome"_s), u"Quésia Duarte Melo"_s);
    EXPECT_EQ(textOf(u"PanelCartaoAtleta"_s, u"ifGrau"_s), u"1º Gub"_s);
    EXPECT_EQ(textOf(u"PanelCartaoAtleta"_s, u"ifSexo"_s), u"Feminino"_s);
    ui.screenshot(u"card-data-side"_s);

    const QImage code = grabItem(u"PanelCartaoAtleta"_s, u"imageQrCode"_s);
    EXPECT_EQ(QRCodeReader::ReadIdentifier(code), id);
    const QByteArray zbar = zbarBytes(code);
    // CI installs zbar-tools, so there the independent decoder must have run.
    EXPECT_TRUE(zbar != "<no zbarimg>" || !qEnvironmentVariableIsSet("CI"))
        << "zbarimg missing in CI";
    if (zbar != "<no zbarimg>") {
        EXPECT_EQ(zbar.left(2), QByteArray("\x1f\x8b"));
        EXPECT_EQ(QRUtils::Unzip(zbar), id);
    }

    ASSERT_TRUE(clickIn(u"PanelCartaoAtleta"_s, u"buttonAtleta"_s));
    ASSERT_TRUE(waitShown(u"PanelCartaoFrente"_s));
    EXPECT_TRUE(env.device.fullBrightness);
    EXPECT_TRUE(QmlHarness::isUsable(itemIn(u"PanelCartaoFrente"_s, u"cartaoBranca"_s)));
    EXPECT_EQ(textOf(u"PanelCartaoFrente"_s, u"txtGub"_s), u"1º"_s);
    EXPECT_EQ(textOf(u"PanelCartaoFrente"_s, u"txNomeBranca"_s), u"Quésia Duarte Melo"_s);
    ui.screenshot(u"card-front"_s);
    EXPECT_EQ(QRCodeReader::ReadIdentifier(grabItem(u"PanelCartaoFrente"_s, u"imageQrCode1"_s)),
              id);

    ASSERT_TRUE(clickIn(u"PanelCartaoFrente"_s, u"buttonBack"_s));
    ASSERT_TRUE(waitShown(u"PanelLogin"_s));
    EXPECT_FALSE(env.device.fullBrightness);

    // A black-belt card holder gets the other design.
    auto *ctrlLogin = scene()->panelController<PanelController>(PanelType::PanelLogin);
    ASSERT_NE(ctrlLogin, nullptr);
    ctrlLogin->property("ifLogin").value<InputField *>()->setText(u"ZQ1014"_s);
    ASSERT_TRUE(clickIn(u"PanelLogin"_s, u"buttonControleJoyStick"_s));
    ASSERT_TRUE(runUntil([] { return DorvelController::userInfo->regZENTA == u"ZQ1014"_s; }));
    ASSERT_TRUE(waitShown(u"PanelCartaoAtleta"_s));
    ASSERT_TRUE(clickIn(u"PanelCartaoAtleta"_s, u"buttonAtleta"_s));
    ASSERT_TRUE(waitShown(u"PanelCartaoFrente"_s));
    EXPECT_TRUE(QmlHarness::isUsable(itemIn(u"PanelCartaoFrente"_s, u"panel4"_s)));
    EXPECT_FALSE(QmlHarness::isUsable(itemIn(u"PanelCartaoFrente"_s, u"cartaoBranca"_s)));
    ui.screenshot(u"card-front-dan"_s);
}

TEST_F(Journey, TheLastLoginSurvivesARestartThroughTheSecureStore)
{
    acceptUsageTerms();
    startApp();
    login(u"ZQ1003"_s, u"buttonLoginAtleta"_s);
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
    ASSERT_TRUE(runUntil([this] { return env.secure.pendingWrites() == 0; }));
    const QHash<QString, QString> device = env.secure.backend();
    ASSERT_TRUE(device.value(LoginInfo::LOG_DATA_KEY).contains(kPassword));
    for (const QString &key : env.settings.keys())
        EXPECT_FALSE(env.settings.getString(key).contains(kPassword)) << key.toStdString();

    // The next run: a new secure store reads what the device kept, a new main scene starts.
    MemorySecureStore restarted;
    for (auto it = device.begin(); it != device.end(); ++it)
        restarted.seed(it.key(), it.value());
    bool preloaded = false;
    restarted.preload(PlatformRecordStorage::secureKeys(), [&] { preloaded = true; });
    ASSERT_TRUE(runUntil([&] { return preloaded; }));
    LoginInfo::loginInfo = LoginInfo();
    DorvelController::userInfo.reset();
    env.scenes->loadSceneNow(DorvelScene::kName);
    ASSERT_TRUE(waitShown(u"PanelMenuActions"_s));
    ASSERT_TRUE(clickIn(u"PanelMenuActions"_s, u"buttonAccessPanelLogin"_s));
    ASSERT_TRUE(waitShown(u"PanelLogin"_s));
    EXPECT_EQ(textOf(u"PanelLogin"_s, u"ifLogin"_s), u"ZQ1003"_s);
    EXPECT_EQ(textOf(u"PanelLogin"_s, u"ifPassWord"_s), kPassword);
    // Shown as dots only.
    EXPECT_EQ(itemIn(u"PanelLogin"_s, u"ifPassWord"_s)->property("echoMode").toInt(), 2);
    EXPECT_EQ(LoginInfo::loginInfo.tipo, u"TIPO_ATLETA"_s);
}

} // namespace
