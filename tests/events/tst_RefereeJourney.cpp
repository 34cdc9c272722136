// SPDX-License-Identifier: MIT
// A referee's morning at the desk through the real QML against the real dorvel-server: login,
// the desk, an athlete found, enrolled, weighed and classified, then his own event history.
#include "AppJourney.h"
#include "CoreScenes.h"
#include "DorvelController.h"
#include "DorvelScene.h"
#include "Dropdown.h"
#include "LoginInfo.h"
#include "PanelCartaoAtletaController.h"
#include "PanelClassificacaoCtrl.h"
#include "QRCodeCreator.h"
#include "SyntheticCameraService.h"
#include "TarnServicesAPI.h"
#include "UserInfo.h"

#include <QDate>
#include <QQuickItem>
#include <QTemporaryDir>

#include <algorithm>

using namespace Qt::StringLiterals;

namespace {

const QString kDesk = u"PanelClassificacao"_s;
const QString kHistory = u"PanelSubMenuAtleta"_s;

class RefereeJourney : public AppJourney
{
protected:
    void loginAthlete(const QString &user)
    {
        startApp();
        logIn(user, kAthletePassword, u"buttonLoginAtleta"_s);
        ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
    }
};

TEST_F(RefereeJourney, TheDeskRecordsAnAthleteAndTheHistoryShowsTheRefereesYear)
{
    loginAthlete(u"ZQ1004"_s);

    // The championship button leads a referee to the desk, which fetches the events.
    ASSERT_TRUE(clickIn(u"PanelAtleta"_s, u"buttonCampeonato"_s));
    ASSERT_TRUE(waitShown(kDesk));
    auto *desk = scene()->panelController<PanelClassificacaoCtrl>(PanelType::PanelClassificacao);
    ASSERT_NE(desk, nullptr);
    ASSERT_TRUE(runUntil([&] { return desk->ddEvento()->options().size() == 6; }));
    int seletiva = -1;
    for (int i = 0; i < 6; ++i)
        seletiva
            = desk->ddEvento()->options().at(i).contains(u"Seletiva Estadual"_s) ? i : seletiva;
    ASSERT_GE(seletiva, 0);
    ASSERT_TRUE(choose(kDesk, desk->ddEvento(), u"ddEvento"_s, seletiva));
    EXPECT_EQ(desk->ddEvento()->index(), seletiva);

    ASSERT_TRUE(typeIn(kDesk, u"idAtleta"_s, u"ZQ1011"_s));
    ASSERT_TRUE(clickIn(kDesk, u"buttonLocalizar"_s));
    ASSERT_TRUE(
        runUntil([&] { return textOf(kDesk, u"nomeUsuario"_s) == u"Karina Lopes Vieira"_s; }));
    EXPECT_EQ(textOf(kDesk, u"academia"_s), u"Academia Tigre Dourado"_s);
    ASSERT_NE(desk->atleta(), nullptr);
    EXPECT_EQ(textOf(kDesk, u"dtNascto"_s), desk->atleta()->dtNascto);
    EXPECT_EQ(textOf(kDesk, u"peso"_s), u"67"_s);
    EXPECT_TRUE(QmlHarness::isUsable(itemIn(kDesk, u"fotoAtleta"_s)));
    EXPECT_EQ(itemIn(kDesk, u"ddSexo"_s)
                  ->property("comboBox")
                  .value<QQuickItem *>()
                  ->property("displayText"),
              u"Feminino"_s);
    EXPECT_EQ(itemIn(kDesk, u"ddListaCategoria"_s)
                  ->property("comboBox")
                  .value<QQuickItem *>()
                  ->property("displayText"),
              desk->ddListaCategoria()->currentText());
    EXPECT_TRUE(desk->ddListaCategoria()->currentText().startsWith(u"Master"_s));
    bringIntoView(itemIn(kDesk, u"ddEvento"_s));
    ui.screenshot(u"referee-desk"_s);

    ASSERT_TRUE(clickIn(kDesk, u"buttonInscreverFiliado"_s));
    EXPECT_EQ(answerDialogInFull(), u"DORVEL System | Filiado inscrito no evento. | Ok"_s);
    ASSERT_TRUE(typeIn(kDesk, u"peso"_s, u".5"_s));
    ASSERT_TRUE(clickIn(kDesk, u"buttonPesoOK"_s));
    EXPECT_EQ(answerDialogInFull(), u"DORVEL System | Pesagem registrada: até 67.5 kg | Ok"_s);
    ASSERT_TRUE(clickIn(kDesk, u"buttonClassificacao"_s));
    EXPECT_EQ(answerDialogInFull(),
              u"DORVEL System | É necessário selecionar um filiado para classifica-lo | OK"_s);
    ASSERT_TRUE(clickIn(kDesk, u"buttonLocalizar"_s));
    ASSERT_TRUE(runUntil([&] { return desk->atleta() != nullptr; }));
    ASSERT_TRUE(choose(kDesk, desk->ddClassificacao(), u"ddClassificacao"_s, 1));
    ASSERT_TRUE(clickIn(kDesk, u"buttonClassificacao"_s));
    EXPECT_EQ(answerDialogInFull(), u"DORVEL System | Classificação registrada. | Ok"_s);
    ui.screenshot(u"referee-desk-classified"_s);

    // Back on his own panel, the details show the referee's own events of this year.
    ASSERT_TRUE(clickIn(kDesk, u"buttonBack"_s));
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
    ASSERT_TRUE(clickIn(u"PanelAtleta"_s, u"buttonDetalhes"_s));
    ASSERT_TRUE(waitShown(kHistory));
    EXPECT_EQ(textOf(kHistory, u"ifRegZENTA"_s), u"ZQ1004"_s);
    EXPECT_EQ(textOf(kHistory, u"ifNomeAtleta"_s), u"Diego Ferreira Alves"_s);
    const QString year = QString::number(QDate::currentDate().year());
    EXPECT_EQ(textOf(kHistory, u"ifAnoSelecao"_s), year);
    ASSERT_TRUE(clickIn(kHistory, u"buttonRanking"_s));
    ASSERT_TRUE(
        runUntil([&] { return QmlHarness::isUsable(itemIn(kHistory, u"prefTextlist_1"_s)); }));
    EXPECT_EQ(textOf(u"prefTextlist_0"_s, u"textDescricao"_s), u"Copa Estadual de Kyorugui"_s);
    EXPECT_EQ(textOf(u"prefTextlist_0"_s, u"textData"_s), u"15/03/"_s + year);
    EXPECT_EQ(textOf(u"prefTextlist_1"_s, u"textDescricao"_s), u"Open de Poomsae"_s);
    EXPECT_FALSE(textOf(u"prefTextlist_1"_s, u"textRanking"_s).isEmpty());
    EXPECT_EQ(itemIn(kHistory, u"prefTextlist_2"_s), nullptr);
    ui.screenshot(u"athlete-history-events"_s);

    ASSERT_TRUE(clickIn(kHistory, u"buttonGraduacao"_s));
    ASSERT_TRUE(runUntil([&] {
        return textOf(u"prefTextlist_0"_s, u"textDescricao"_s) == u"Exame de graduação"_s;
    }));
    EXPECT_EQ(textOf(u"prefTextlist_0"_s, u"textClassificacao"_s), u"Aprovado"_s);
    ui.screenshot(u"athlete-history-exams"_s);

    ASSERT_TRUE(clickIn(kHistory, u"buttonBack"_s));
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
}

TEST_F(RefereeJourney, AnAthleteWhoIsNoRefereeStaysOnHisPanel)
{
    loginAthlete(u"ZQ1007"_s);
    ASSERT_TRUE(clickIn(u"PanelAtleta"_s, u"buttonCampeonato"_s));
    EXPECT_EQ(answerDialogInFull(),
              u"DorvelSystem | Esta função é exclusiva para Arbitros. | Ok"_s);
    EXPECT_TRUE(QmlHarness::isUsable(ui.item(u"PanelAtleta"_s)));
}

} // namespace

// The card checked by scanning: the athlete's own card, as the app draws it, held up to the
// camera of a referee's phone. The camera shows the picture file, as `--synthetic-camera FILE`
// does for the demo.
namespace {

const QString kMenu = u"PanelMenuActions"_s;
const QString kDialog = u"messageDialog0"_s;

class CardScanJourney : public AppJourney
{
protected:
    explicit CardScanJourney(bool termsAccepted = true)
        : AppJourney(JourneyOptions {.usageTermsAccepted = termsAccepted, .cameras = true})
    {
    }

    // The camera from now on shows `picture`, read back from a file.
    void showToCamera(const QImage &picture)
    {
        const QString file = m_dir.filePath(u"card.png"_s);
        ASSERT_TRUE(picture.save(file));
        QString error;
        cameras = SyntheticCameraService::fromArgument(file, &error);
        ASSERT_TRUE(cameras) << error.toStdString();
    }

    ARSceneController *reader() const
    {
        auto *s = qobject_cast<QRCodeScene *>(env.scenes->currentScene());
        return s ? s->controller() : nullptr;
    }

    // The reader scene on screen with something read.
    bool waitRead()
    {
        return runUntil([this] {
            return reader() && !reader()->textResult()->text().isEmpty()
                && reader()->textResult()->text() != ARSceneController::kHintText;
        });
    }

    QTemporaryDir m_dir;
};

class ReaderBeforeTermsJourney : public CardScanJourney
{
protected:
    ReaderBeforeTermsJourney()
        : CardScanJourney(false)
    {
    }
};

} // namespace

TEST_F(CardScanJourney, AScannedCardOpensTheAthleteAtTheRefereesDeskWithTheEventKept)
{
    startApp();
    // Karina opens her card; its code is what the referee's camera will see.
    logIn(u"ZQ1011"_s, kAthletePassword, u"buttonControleJoyStick"_s);
    ASSERT_TRUE(waitShown(u"PanelCartaoAtleta"_s));
    const QString karinaId = DorvelController::userInfo->id;
    ASSERT_FALSE(karinaId.isEmpty());
    auto *card
        = scene()->panelController<PanelCartaoAtletaController>(PanelType::PanelCartaoAtleta);
    ASSERT_NE(card, nullptr);
    showToCamera(card->imageQrCode()->image());

    // The menu says who is in; "Sair" keeps the saved login when asked to.
    ASSERT_TRUE(clickIn(u"PanelCartaoAtleta"_s, u"buttonBack"_s));
    ASSERT_TRUE(waitShown(u"PanelLogin"_s));
    ASSERT_TRUE(clickIn(u"PanelLogin"_s, u"buttonBack"_s));
    ASSERT_TRUE(waitShown(kMenu));
    EXPECT_EQ(textOf(kMenu, u"txUsuarioLogado"_s), u"Conectado como Karina Lopes Vieira"_s);
    const QString oldSession = TarnServicesAPI::sessionId;
    ASSERT_TRUE(press(kMenu, u"buttonSair"_s));
    ASSERT_TRUE(runUntil(
        [this] { return QmlHarness::isUsable(itemIn(kDialog, u"buttonConfirmationTrue"_s)); }));
    EXPECT_EQ(
        textOf(kDialog, u"textMessage"_s),
        u"Sair da conta neste aparelho?\nManter o login salvo para a próxima entrada, ou apagá-lo?"_s);
    EXPECT_EQ(textOf(kDialog, u"buttonConfirmationTrue"_s), u"Manter"_s);
    EXPECT_EQ(textOf(kDialog, u"buttonConfirmationFalse"_s), u"Apagar"_s);
    ASSERT_TRUE(clickIn(kDialog, u"buttonConfirmationTrue"_s));
    ASSERT_TRUE(runUntil([&] {
        return env.scenes->currentSceneName() == DorvelScene::kName
            && !TarnServicesAPI::sessionId.isEmpty() && TarnServicesAPI::sessionId != oldSession
            && shown(kMenu);
    }));
    EXPECT_TRUE(DorvelController::sessionLogin.tipo.isEmpty());
    EXPECT_EQ(LoginInfo::loginInfo.login, u"ZQ1011"_s) << "the saved login stays";
    EXPECT_FALSE(QmlHarness::isUsable(itemIn(kMenu, u"buttonSair"_s)));

    // The referee at his desk picks the event and the modality, then reads the card.
    logIn(u"ZQ1004"_s, kAthletePassword, u"buttonLoginAtleta"_s);
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
    ASSERT_TRUE(clickIn(u"PanelAtleta"_s, u"buttonCampeonato"_s));
    ASSERT_TRUE(waitShown(kDesk));
    auto *desk = scene()->panelController<PanelClassificacaoCtrl>(PanelType::PanelClassificacao);
    ASSERT_TRUE(runUntil([&] { return desk->ddEvento()->options().size() == 6; }));
    const QStringList events = desk->ddEvento()->options();
    const auto poomsae
        = int(std::find_if(events.begin(), events.end(),
                           [](const QString &o) { return o.contains(u"Open de Poomsae"_s); })
              - events.begin());
    ASSERT_LT(poomsae, events.size());
    ASSERT_TRUE(choose(kDesk, desk->ddEvento(), u"ddEvento"_s, poomsae));
    ASSERT_TRUE(choose(kDesk, desk->ddModalidade(), u"ddModalidade"_s, 1));
    const QString event = desk->ddEvento()->currentText();
    ASSERT_TRUE(press(kDesk, u"buttonLerCarteirinha"_s));
    ASSERT_TRUE(runUntil([this] { return reader() != nullptr; }));

    // Back at the desk (a new main scene), the athlete loaded and the choices as they were.
    ASSERT_TRUE(waitShown(kDesk));
    desk = scene()->panelController<PanelClassificacaoCtrl>(PanelType::PanelClassificacao);
    ASSERT_TRUE(waitText(kDesk, u"nomeUsuario"_s, u"Karina Lopes Vieira"_s));
    ASSERT_NE(desk->atleta(), nullptr);
    EXPECT_EQ(desk->atleta()->id, karinaId);
    EXPECT_EQ(textOf(kDesk, u"academia"_s), u"Academia Tigre Dourado"_s);
    EXPECT_EQ(textOf(kDesk, u"anuidade"_s),
              QString::number(QDate::currentDate().year()) + u" (em dia)"_s);
    ASSERT_TRUE(runUntil([&] { return desk->ddEvento()->currentText() == event; }));
    EXPECT_EQ(desk->ddModalidade()->index(), 1);
    ui.screenshot(u"referee-desk-scanned"_s);

    // Enrolment and weigh-in go out for the scanned athlete.
    ASSERT_TRUE(clickIn(kDesk, u"buttonInscreverFiliado"_s));
    EXPECT_EQ(answerDialogInFull(), u"DORVEL System | Filiado inscrito no evento. | Ok"_s);
    ASSERT_TRUE(clickIn(kDesk, u"buttonPesoOK"_s));
    EXPECT_EQ(answerDialogInFull(), u"DORVEL System | Pesagem registrada: até 67 kg | Ok"_s);

    // "Voltar" from a referee's reader returns to his desk.
    ASSERT_TRUE(press(kDesk, u"buttonLerCarteirinha"_s));
    ASSERT_TRUE(runUntil([this] { return reader() != nullptr; }));
    showToCamera(QImage(64, 64, QImage::Format_RGB32));
    reader()->OnButtonBackClicked();
    ASSERT_TRUE(waitShown(kDesk));
}

TEST_F(ReaderBeforeTermsJourney, TheReaderWaitsForTheTermsAndWithoutARefereeOnlyShowsTheId)
{
    showToCamera(QRCodeCreator::CreateQRCode(u"11"_s));
    startApp();
    ASSERT_TRUE(waitShown(u"PanelUsageTerms"_s));
    EXPECT_FALSE(QmlHarness::isUsable(ui.item(u"buttonLogo"_s)));
    scene()->dorvelController()->OnButtonLogoClocked();
    // A scene change waits for the next frame; two frames are past it.
    env.pump(2);
    EXPECT_EQ(env.scenes->currentSceneName(), DorvelScene::kName);

    ASSERT_TRUE(clickIn(u"PanelUsageTerms"_s, u"tgUsageTerms"_s));
    ASSERT_TRUE(runUntil([this] { return QmlHarness::isUsable(ui.item(u"buttonLogo"_s)); }));
    ASSERT_TRUE(clickIn(u"DorvelSystem"_s, u"buttonLogo"_s));
    ASSERT_TRUE(waitRead());
    EXPECT_EQ(reader()->textResult()->text(),
              u"Identificador do atleta: 11\nEntre como árbitro para ver os dados do atleta."_s);
    ui.screenshot(u"reader-no-referee"_s);
    ASSERT_TRUE(clickIn(u"QRCode"_s, u"buttonBack"_s));
    ASSERT_TRUE(waitShown(kMenu));
}
