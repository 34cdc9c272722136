// SPDX-License-Identifier: MIT
// The academy's journey through the real QML against the real dorvel-server: login, academy
// panel, its athletes one by one, the search list, a save, and the payment and selection panels.
#include "AppJourney.h"
#include "DorvelController.h"
#include "DorvelScene.h"
#include "InputField.h"
#include "PanelAtletaAcademiaController.h"
#include "UserInfo.h"

#include <QQuickItem>

using namespace Qt::StringLiterals;

namespace {

const QString kAcademy = u"12.345.678/0001-95"_s;
const QString kRecords = u"PanelAcademiaAtleta"_s;

class AcademyJourney : public AppJourney
{
protected:
    AcademyJourney()
        : AppJourney({.startApp = true})
    {
    }
};

TEST_F(AcademyJourney, AnAcademyWalksItsAthletesFindsOneByNameAndSavesHim)
{
    logIn(kAcademy, kAcademyPassword, u"buttonLoginAcademia"_s);
    const QString A = u"PanelAcademia"_s;
    ASSERT_TRUE(waitShown(A));
    EXPECT_EQ(textOf(A, u"ifNomeFantasia"_s), u"Academia Tigre Dourado"_s);
    EXPECT_EQ(textOf(A, u"ifCpfCnpjNumero"_s), kAcademy);
    EXPECT_EQ(textOf(A, u"ifCelPhoneTextMask"_s), u"(11)3333-1001"_s);
    EXPECT_EQ(textOf(A, u"ifWebSite"_s), u"tigredourado.example"_s);
    ui.screenshot(u"academy"_s);

    ASSERT_TRUE(pressAndWait(A, u"buttonAlunos"_s));
    ASSERT_TRUE(waitShown(kRecords));
    EXPECT_EQ(textOf(kRecords, u"ifRegZenta"_s), u"ZQ1001"_s);
    EXPECT_EQ(textOf(kRecords, u"ifNome"_s), u"Ana Beatriz Souza"_s);
    EXPECT_EQ(textOf(kRecords, u"ifGrau"_s), u"2 Dan"_s);
    EXPECT_EQ(textOf(kRecords, u"ifCpfNumeroTextMask"_s), DorvelController::userInfo->numeroCPF);
    EXPECT_EQ(textOf(kRecords, u"ifDTNasctoTextMask"_s), DorvelController::userInfo->dtNascto);
    EXPECT_EQ(textOf(kRecords, u"ifCelPhoneTextMask"_s), u"(11)98001-1003"_s);
    EXPECT_TRUE(itemIn(kRecords, u"tgFem"_s)->property("checked").toBool());
    EXPECT_TRUE(QmlHarness::isUsable(itemIn(kRecords, u"fotoAtleta"_s)));
    ui.screenshot(u"academy-athlete"_s);

    const struct
    {
        QString button;
        QString registration;
    } moves[] = {
        {u"buttonProximoAtleta"_s, u"ZQ1003"_s},  {u"buttonProximoAtleta"_s, u"ZQ1005"_s},
        {u"buttonAnteriorAtleta"_s, u"ZQ1003"_s}, {u"buttonUltimoAtleta"_s, u"ZQ1021"_s},
        {u"buttonPrimeiroAtleta"_s, u"ZQ1001"_s},
    };
    for (const auto &m : moves) {
        ASSERT_TRUE(pressAndWait(kRecords, m.button));
        EXPECT_TRUE(waitText(kRecords, u"ifRegZenta"_s, m.registration))
            << m.registration.toStdString();
    }
    ASSERT_TRUE(pressAndWait(kRecords, u"buttonAnteriorAtleta"_s));
    EXPECT_EQ(answerDialog(),
              u"Não foi possivel localizar Atletas nesta academia,\n"
              u"Este é o primeiro atleta da academia."_s);

    // By name: the name typed finds one at once; the list shows all that match.
    auto *ctrl
        = scene()->panelController<PanelAtletaAcademiaController>(PanelType::PanelAcademiaAtleta);
    ASSERT_NE(ctrl, nullptr);
    ctrl->ifNome()->setText(QString());
    ASSERT_TRUE(typeIn(kRecords, u"ifNome"_s, u"Olívia"_s));
    ASSERT_TRUE(pressAndWait(kRecords, u"buttonLocalizaAtletaNome"_s));
    EXPECT_TRUE(waitText(kRecords, u"ifRegZenta"_s, u"ZQ1015"_s));
    EXPECT_EQ(textOf(kRecords, u"ifNome"_s), u"Olívia Santana Reis"_s);

    ASSERT_TRUE(press(kRecords, u"buttonListaAtletas"_s));
    const QString L = u"PanelListaAlunosLocalizar"_s;
    ASSERT_TRUE(waitShown(L));
    ASSERT_TRUE(typeIn(L, u"ifNomeAtleta"_s, u"%Teixeira%"_s));
    ASSERT_TRUE(pressAndWait(L, u"buttonCarregar"_s));
    ASSERT_TRUE(runUntil([&] { return QmlHarness::isUsable(itemIn(L, u"ButtonEventPlace_0"_s)); }));
    EXPECT_EQ(rowText(L, u"ButtonEventPlace_0"_s), u"Gabriela Teixeira"_s);
    EXPECT_EQ(itemIn(L, u"ButtonEventPlace_1"_s), nullptr);
    ui.screenshot(u"athlete-search"_s);
    ASSERT_TRUE(pressAndWait(L, u"ButtonEventPlace_0"_s));
    ASSERT_TRUE(waitShown(kRecords));
    EXPECT_TRUE(waitText(kRecords, u"ifRegZenta"_s, u"ZQ1007"_s));
    EXPECT_EQ(textOf(kRecords, u"ifNome"_s), u"Gabriela Teixeira"_s);

    // A correction, saved and read back.
    ctrl->ifPeso()->setText(u"62"_s);
    ASSERT_TRUE(press(kRecords, u"tgMasc"_s));
    ASSERT_TRUE(pressAndWait(kRecords, u"buttonSalvarAtleta"_s));
    EXPECT_EQ(answerDialog(), u"Dados gravados com sucesso no sistema."_s);
    ASSERT_TRUE(pressAndWait(kRecords, u"buttonProximoAtleta"_s));
    ASSERT_TRUE(waitText(kRecords, u"ifRegZenta"_s, u"ZQ1009"_s));
    ASSERT_TRUE(pressAndWait(kRecords, u"buttonAnteriorAtleta"_s));
    ASSERT_TRUE(waitText(kRecords, u"ifRegZenta"_s, u"ZQ1007"_s));
    EXPECT_EQ(textOf(kRecords, u"ifPeso"_s), u"62"_s);
    EXPECT_TRUE(itemIn(kRecords, u"tgMasc"_s)->property("checked").toBool());

    ASSERT_TRUE(press(kRecords, u"buttonBack"_s));
    ASSERT_TRUE(waitShown(A));
}

// A suite of its own, so its own server: the athlete it creates would change the end of the
// academy's list that the other journeys walk to.
class NewAthleteJourney : public AcademyJourney
{
};

TEST_F(NewAthleteJourney, StartsCleanAndIsSavedWithNoneOfThePreviousAthletesData)
{
    logIn(kAcademy, kAcademyPassword, u"buttonLoginAcademia"_s);
    const QString A = u"PanelAcademia"_s;
    const QString L = u"PanelListaAlunosLocalizar"_s;
    ASSERT_TRUE(waitShown(A));
    ASSERT_TRUE(pressAndWait(A, u"buttonAlunos"_s));
    ASSERT_TRUE(waitShown(kRecords));
    ASSERT_TRUE(waitText(kRecords, u"ifRegZenta"_s, u"ZQ1001"_s));
    const UserInfo before = *DorvelController::userInfo;
    ASSERT_FALSE(before.photo.isEmpty());
    ASSERT_FALSE(before.email.isEmpty());

    ASSERT_TRUE(press(kRecords, u"buttonAdd"_s));
    const auto expectClean = [&] {
        EXPECT_EQ(textOf(kRecords, u"ifRegZenta"_s), u"0"_s);
        EXPECT_EQ(textOf(kRecords, u"ifGrau"_s), u"10 Gub"_s);
        EXPECT_EQ(textOf(kRecords, u"ifFaixa"_s), u"Branca"_s);
        EXPECT_EQ(textOf(kRecords, u"ifAcademia"_s), before.academia);
        for (const QString &name : {u"ifNome"_s, u"ifAnuidade"_s, u"ifCarencia"_s, u"ifEMail"_s,
                                    u"ifPeso"_s, u"ifSenha"_s, u"ifCpfNumeroTextMask"_s,
                                    u"ifDTNasctoTextMask"_s, u"ifCelPhoneTextMask"_s})
            EXPECT_EQ(textOf(kRecords, name), u""_s) << name.toStdString();
        EXPECT_TRUE(QmlHarness::isUsable(itemIn(kRecords, u"ifSenha"_s)));
        const UserInfo &now = *DorvelController::userInfo;
        EXPECT_EQ(now.id, u"0"_s);
        EXPECT_EQ(now.regZENTA, u"0"_s);
        EXPECT_TRUE(now.photo.isEmpty());
        EXPECT_TRUE(now.anuidade.isEmpty() && now.tipoAtleta.isEmpty() && now.senha.isEmpty());
    };
    expectClean();
    // To the search list and back: still the new athlete, not the one shown before.
    ASSERT_TRUE(press(kRecords, u"buttonListaAtletas"_s));
    ASSERT_TRUE(waitShown(L));
    ASSERT_TRUE(press(L, u"buttonBack"_s));
    ASSERT_TRUE(waitShown(kRecords));
    expectClean();
    ui.screenshot(u"academy-new-athlete"_s);

    ASSERT_TRUE(typeIn(kRecords, u"ifCpfNumero"_s, u"39053344705"_s));
    ASSERT_TRUE(typeIn(kRecords, u"ifDTNascto"_s, u"01021990"_s));
    ASSERT_TRUE(typeIn(kRecords, u"ifNome"_s, u"Caio Novo Reis"_s));
    ASSERT_TRUE(typeIn(kRecords, u"ifEMail"_s, u"caio@example.org"_s));
    ASSERT_TRUE(typeIn(kRecords, u"ifCelPhone"_s, u"11912345678"_s));
    ASSERT_TRUE(typeIn(kRecords, u"ifPeso"_s, u"40"_s));
    ASSERT_TRUE(typeIn(kRecords, u"ifSenha"_s, u"primeira1"_s));
    ASSERT_TRUE(pressAndWait(kRecords, u"buttonSalvarAtleta"_s));
    EXPECT_EQ(answerDialog(), u"Dados gravados com sucesso no sistema."_s);
    const QString registration = textOf(kRecords, u"ifRegZenta"_s);
    EXPECT_TRUE(registration.startsWith(u"ZQ"_s)) << registration.toStdString();
    EXPECT_NE(registration, before.regZENTA);
    EXPECT_EQ(DorvelController::userInfo->regZENTA, registration);

    // Read back from the server by his new number: his own data, none of hers.
    auto *ctrl
        = scene()->panelController<PanelAtletaAcademiaController>(PanelType::PanelAcademiaAtleta);
    ASSERT_NE(ctrl, nullptr);
    ASSERT_TRUE(pressAndWait(kRecords, u"buttonPrimeiroAtleta"_s));
    ASSERT_TRUE(waitText(kRecords, u"ifRegZenta"_s, u"ZQ1001"_s));
    ctrl->ifRegZenta()->setText(registration);
    ASSERT_TRUE(pressAndWait(kRecords, u"buttonLocalizaAtletaRegZenta"_s));
    ASSERT_TRUE(waitText(kRecords, u"ifNome"_s, u"Caio Novo Reis"_s));
    const UserInfo &saved = *DorvelController::userInfo;
    EXPECT_EQ(saved.regZENTA, registration);
    EXPECT_EQ(saved.email, u"caio@example.org"_s);
    EXPECT_EQ(textOf(kRecords, u"ifCpfNumeroTextMask"_s), u"390.533.447-05"_s);
    EXPECT_EQ(textOf(kRecords, u"ifCelPhoneTextMask"_s), u"(11)91234-5678"_s);
    EXPECT_TRUE(saved.photo.isEmpty());
    EXPECT_NE(saved.anuidade, before.anuidade);
    EXPECT_NE(saved.foneNumber, before.foneNumber);
    EXPECT_NE(saved.numeroCPF, before.numeroCPF);
}

TEST_F(AcademyJourney, ThePaymentAndSelectionPanelsShowTheAcademyAndLeadOn)
{
    logIn(kAcademy, kAcademyPassword, u"buttonLoginAcademia"_s);
    const QString A = u"PanelAcademia"_s;
    const QString P = u"PanelPagamentoAcademia"_s;
    ASSERT_TRUE(waitShown(A));
    ASSERT_TRUE(press(A, u"buttonPayment"_s));
    ASSERT_TRUE(waitShown(P));
    EXPECT_EQ(textOf(P, u"ifNomeFantasia"_s), u"Academia Tigre Dourado"_s);
    EXPECT_EQ(textOf(P, u"ifAnuidade"_s), u"2025"_s);
    ui.screenshot(u"academy-payments"_s);

    ASSERT_TRUE(press(P, u"buttonInscricao"_s));
    ASSERT_TRUE(waitShown(u"PanelListaAlunos"_s));
    ui.screenshot(u"athlete-selection"_s);
    ASSERT_TRUE(press(u"PanelListaAlunos"_s, u"buttonPagar"_s));
    ASSERT_TRUE(waitShown(u"PanelListaAlunosPag"_s));
    ui.screenshot(u"athlete-selection-payment"_s);
    ASSERT_TRUE(pressAndWait(u"PanelListaAlunosPag"_s, u"buttonCarregar"_s));
    ASSERT_TRUE(waitShown(kRecords));
    EXPECT_EQ(textOf(kRecords, u"ifRegZenta"_s), u"ZQ1001"_s);
    ASSERT_TRUE(press(kRecords, u"buttonBack"_s));
    ASSERT_TRUE(waitShown(A));

    ASSERT_TRUE(press(A, u"buttonReceimentos"_s));
    ASSERT_TRUE(waitShown(u"PanelListaAlunosPagaram"_s));
    ui.screenshot(u"academy-receipts"_s);
    ASSERT_TRUE(press(u"PanelListaAlunosPagaram"_s, u"buttonBack"_s));
    ASSERT_TRUE(waitShown(P));
}

TEST_F(AcademyJourney, AnAthletesPaymentsLeadBackToHisOwnPanel)
{
    logIn(u"ZQ1003"_s, kAthletePassword, u"buttonLoginAtleta"_s);
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
    ASSERT_TRUE(press(u"PanelAtleta"_s, u"buttonPayment"_s));
    ASSERT_TRUE(waitShown(u"PanelPagamentoAtletas"_s));
    EXPECT_FALSE(QmlHarness::isUsable(itemIn(u"PanelPagamentoAtletas"_s, u"buttonPagar"_s)));
    ui.screenshot(u"athlete-payments"_s);
    ASSERT_TRUE(press(u"PanelPagamentoAtletas"_s, u"buttonBack"_s));
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
}

} // namespace
