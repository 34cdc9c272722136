// SPDX-License-Identifier: MIT
// A referee's morning at the desk through the real QML against the real dorvel-server: login,
// the desk, an athlete found, enrolled, weighed and classified, then his own event history.
#include "AppJourney.h"
#include "DorvelScene.h"
#include "Dropdown.h"
#include "PanelClassificacaoCtrl.h"
#include "UserInfo.h"

#include <QDate>
#include <QQuickItem>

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
    EXPECT_EQ(answerDialogInFull(), u"DorvelSystem | Esta função é exclusiva para Arbitros. | Ok"_s);
    EXPECT_TRUE(QmlHarness::isUsable(ui.item(u"PanelAtleta"_s)));
}

} // namespace
