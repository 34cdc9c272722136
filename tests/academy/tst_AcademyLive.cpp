// SPDX-License-Identifier: MIT
// The academy's panels against the real dorvel-server and its demo data: the login leads to the
// academy panel, the athlete records walk the academy's athletes, lookups and the search list
// find them, and saves reach the server.
#include "AcademyFixture.h"
#include "AcademyListPanels.h"
#include "ButtonEventPlace.h"
#include "PanelAcademiaController.h"
#include "PanelAtletaAcademiaController.h"
#include "PanelListaAlunosLocalizarCtrl.h"
#include "PanelProbes.h"
#include "ProtocalCommand.h"
#include "QueryStringParser.h"

using namespace Qt::StringLiterals;

namespace {

class AcademyLive : public LiveAcademy
{
protected:
    void SetUp() override
    {
        LiveAcademy::SetUp();
        install(PanelType::PanelAcademia, &academia);
        install(PanelType::PanelAcademiaAtleta, &records);
        install(PanelType::PanelListaAlunosLocalizar, &search);
    }
    // From the academy panel's athletes button to the first athlete.
    void openRecords()
    {
        ASSERT_TRUE(logInAsAcademy());
        academia.buttonAlunos()->click();
        ASSERT_TRUE(
            AppTestEnv::waitUntil([&] { return current() == PanelType::PanelAcademiaAtleta; }));
        ASSERT_TRUE(settle());
    }
    // Presses `button` and waits for its reply.
    void press(Button *button)
    {
        button->click();
        ASSERT_TRUE(settle());
    }
    int recordsOnTheStack() const
    {
        return int(panels.stackOfPanels.count(PanelType::PanelAcademiaAtleta));
    }

    PanelAcademiaController academia;
    PanelAtletaAcademiaController records;
    PanelListaAlunosLocalizarCtrl search;
};

// A suite of its own: its saves change the demo data the others read.
class AcademySaves : public AcademyLive
{
};

TEST_F(AcademyLive, TheAcademyLoginShowsItsRecordAndItsAthletesOpenAtTheFirst)
{
    ASSERT_TRUE(logInAsAcademy());
    EXPECT_EQ(academia.ifNomeFantasia()->text(), u"Academia Tigre Dourado"_s);
    // The login text, whatever the server's record says.
    EXPECT_EQ(academia.ifCpfCnpjNumero()->text(), kAcademyLogin);
    EXPECT_EQ(maskText(academia.ifCelPhone()), u"(11)3333-1001"_s);
    EXPECT_EQ(academia.ifAnuidade()->text(), u"2025"_s);
    EXPECT_EQ(academia.ifWebSite()->text(), u"tigredourado.example"_s);
    EXPECT_EQ(academia.ifLatidute()->text(), u"-23.5505"_s);
    EXPECT_FALSE(academia.ifId()->text().isEmpty());

    academia.buttonAlunos()->click();
    EXPECT_TRUE(busy());
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return current() == PanelType::PanelAcademiaAtleta; }));
    EXPECT_FALSE(busy());
    EXPECT_EQ(records.ifRegZenta()->text(), u"ZQ1001"_s);
    EXPECT_EQ(records.ifNome()->text(), u"Ana Beatriz Souza"_s);
    EXPECT_EQ(records.ifGrau()->text(), u"2 Dan"_s);
    EXPECT_EQ(records.ifFaixa()->text(), u"Preta"_s);
    EXPECT_EQ(records.ifAnuidade()->text(), u"Permanente"_s);
    EXPECT_EQ(records.ifAcademia()->text(), u"Academia Tigre Dourado"_s);
    EXPECT_EQ(maskText(records.ifCpfNumero()), athlete().numeroCPF);
    EXPECT_EQ(maskText(records.ifDTNascto()), athlete().dtNascto);
    EXPECT_EQ(maskText(records.ifCelPhone()), u"(11)98001-1003"_s);
    EXPECT_FALSE(records.ifEMail()->text().isEmpty());
    EXPECT_TRUE(records.tgFem()->isOn());
    EXPECT_FALSE(records.tgMasc()->isOn());
    // The server never sends a password back.
    EXPECT_EQ(records.ifSenha()->text(), u""_s);
    EXPECT_FALSE(records.ifSenha()->isInteractable());
}

TEST_F(AcademyLive, MovementsWalkTheServersOrderAndItsEndsSayWhy)
{
    openRecords();
    press(records.buttonProximoAtleta());
    EXPECT_EQ(records.ifRegZenta()->text(), u"ZQ1003"_s);
    EXPECT_EQ(records.ifNome()->text(), u"Carla Mendes Rocha"_s);
    EXPECT_EQ(records.ifCarencia()->text(), u"30 dias"_s);
    EXPECT_EQ(records.ifGrau()->text(), u"5 Gub"_s);
    press(records.buttonAnteriorAtleta());
    EXPECT_EQ(records.ifRegZenta()->text(), u"ZQ1001"_s);

    // Before the first: the server's answer, and the shown athlete stays.
    press(records.buttonAnteriorAtleta());
    EXPECT_EQ(awaitDialogs(),
              QStringList {u"Não foi possivel localizar Atletas nesta academia,\n"
                           u"Este é o primeiro atleta da academia."_s});
    EXPECT_EQ(records.ifRegZenta()->text(), u"ZQ1001"_s);
    EXPECT_EQ(athlete().regZENTA, u"ZQ1001"_s);

    press(records.buttonUltimoAtleta());
    EXPECT_EQ(records.ifRegZenta()->text(), u"ZQ1021"_s);
    EXPECT_EQ(records.ifNome()->text(), u"Úrsula Batista Lima"_s);
    press(records.buttonProximoAtleta());
    EXPECT_EQ(awaitDialogs(),
              QStringList {u"Não foi possivel localizar Atletas nesta academia,\n"
                           u"Este é o último atleta da academia."_s});
    press(records.buttonPrimeiroAtleta());
    EXPECT_EQ(records.ifRegZenta()->text(), u"ZQ1001"_s);

    // Loaded in place: the panel went on the stack once, and back leads to the academy.
    EXPECT_EQ(recordsOnTheStack(), 1);
    records.buttonBack()->click();
    EXPECT_EQ(current(), PanelType::PanelAcademia);
}

TEST_F(AcademyLive, LookupsFindTheAcademysOwnAthletesOnly)
{
    openRecords();
    records.ifRegZenta()->setText(u"ZQ1007"_s);
    press(records.buttonLocalizaAtletaRegZenta());
    EXPECT_EQ(records.ifNome()->text(), u"Gabriela Teixeira"_s);
    EXPECT_EQ(records.ifGrau()->text(), u"8 Gub"_s);

    // An athlete of the other academy is not found here.
    records.ifRegZenta()->setText(u"ZQ1002"_s);
    press(records.buttonLocalizaAtletaRegZenta());
    EXPECT_EQ(awaitDialogs(),
              QStringList {u"Não foi possivel localizar Atletas nesta academia,\n"
                           u"Nenhum atleta encontrado."_s});
    EXPECT_EQ(athlete().regZENTA, u"ZQ1007"_s);

    records.ifNome()->setText(u"Olívia"_s);
    press(records.buttonLocalizaAtletaNome());
    EXPECT_EQ(records.ifRegZenta()->text(), u"ZQ1015"_s);
    EXPECT_EQ(records.ifNome()->text(), u"Olívia Santana Reis"_s);
}

TEST_F(AcademyLive, TheSearchListBuildsOneRowPerAthleteAndARowOpensHisRecord)
{
    openRecords();
    records.buttonListaAtletas()->click();
    ASSERT_EQ(current(), PanelType::PanelListaAlunosLocalizar);

    search.ifNomeAtleta()->setText(u"%Lima%"_s);
    press(search.buttonCarregar());
    ASSERT_EQ(search.buttonContainer()->count(), 1);
    EXPECT_EQ(search.row(0)->label()->text(), u"Úrsula Batista Lima"_s);
    EXPECT_TRUE(MessageDialogCreator::openDialogs().isEmpty());

    // Every athlete of the academy, none of the other one.
    search.ifNomeAtleta()->setText(u"%"_s);
    press(search.buttonCarregar());
    ASSERT_EQ(search.buttonContainer()->count(), 11);

    search.ifNomeAtleta()->setText(u"Ninguém%"_s);
    press(search.buttonCarregar());
    EXPECT_EQ(search.buttonContainer()->count(), 0);
    ASSERT_TRUE(waitForDialog());
    MessageDialog *d = MessageDialogCreator::openDialogs().first();
    EXPECT_EQ(AppTestEnv::dialogTitle(d), u"DORVEL System"_s);
    EXPECT_EQ(buttonText(d), u"Ok"_s);
    EXPECT_EQ(takeDialogs(), QStringList {u"Nenhum atleta encontrado."_s});

    search.ifNomeAtleta()->setText(u"%Lima"_s);
    press(search.buttonCarregar());
    ASSERT_EQ(search.buttonContainer()->count(), 1);
    search.row(0)->click();
    ASSERT_TRUE(settle());
    EXPECT_EQ(current(), PanelType::PanelAcademiaAtleta);
    EXPECT_EQ(records.ifRegZenta()->text(), u"ZQ1021"_s);
    records.buttonBack()->click();
    EXPECT_EQ(current(), PanelType::PanelAcademia);
}

TEST_F(AcademySaves, ACorrectedAthleteAndANewOneReachTheServer)
{
    openRecords();
    records.ifPeso()->setText(u" 61 "_s);
    records.tgMasc()->setIsOn(true);
    press(records.buttonSalvarAtleta());
    EXPECT_EQ(awaitDialogs(), QStringList {u"Dados gravados com sucesso no sistema."_s});
    press(records.buttonProximoAtleta());
    press(records.buttonAnteriorAtleta());
    EXPECT_EQ(records.ifRegZenta()->text(), u"ZQ1001"_s);
    EXPECT_EQ(records.ifPeso()->text(), u"61"_s);
    EXPECT_TRUE(records.tgMasc()->isOn());

    records.buttonAdd()->click();
    EXPECT_EQ(records.ifRegZenta()->text(), u"0"_s);
    EXPECT_EQ(records.ifGrau()->text(), u"10 Gub"_s);
    EXPECT_EQ(records.ifFaixa()->text(), u"Branca"_s);
    EXPECT_EQ(records.ifAcademia()->text(), u"Academia Tigre Dourado"_s);
    EXPECT_EQ(records.ifNome()->text(), u""_s);
    EXPECT_TRUE(records.ifSenha()->isInteractable());
    records.ifCpfNumero()->setText(u"52998224725"_s);
    records.ifDTNascto()->setText(u"01021990"_s);
    records.ifNome()->setText(u"Yara Nova Atleta"_s);
    records.ifEMail()->setText(u"yara@example.org"_s);
    records.ifCelPhone()->setText(u"11987654321"_s);
    records.ifPeso()->setText(u"48"_s);
    records.ifSenha()->setText(u"primeira-senha"_s);
    press(records.buttonSalvarAtleta());
    EXPECT_EQ(awaitDialogs(), QStringList {u"Dados gravados com sucesso no sistema."_s});
    EXPECT_EQ(records.ifRegZenta()->text(), u"ZQ1023"_s);
    EXPECT_EQ(athlete().id, u"23"_s);
    EXPECT_FALSE(records.ifSenha()->isInteractable());

    // She is the academy's last athlete now, and logs in with the password the academy gave.
    press(records.buttonPrimeiroAtleta());
    press(records.buttonUltimoAtleta());
    EXPECT_EQ(records.ifNome()->text(), u"Yara Nova Atleta"_s);
    EXPECT_EQ(maskText(records.ifCelPhone()), u"(11)98765-4321"_s);
    QString reply;
    service->transport()->Get(
        ProtocalCommand::fillTemplate(ProtocalCommand::USER_LOGIN,
                                      {{u"USER_ID"_s, TarnServicesAPI::sessionId},
                                       {u"LOGIN"_s, u"ZQ1023"_s},
                                       {u"SENHA"_s, u"primeira-senha"_s},
                                       {u"TIPO"_s, u"TIPO_ATLETA"_s},
                                       {u"ESTADO"_s, u"1"_s}}),
        [&](const QString &r) { reply = r; });
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return !reply.isNull(); }));
    QueryStringParser::Init(reply);
    EXPECT_EQ(QueryStringParser::GetString(u"STATUS"_s), u"SUCCESS"_s);
    for (const QString &line : DebugLog::capturedLines())
        EXPECT_FALSE(line.contains(u"primeira-senha"_s)) << line.toStdString();
}

// A suite of its own: it rewrites a demo athlete's birth date.
class AcademyStoredForms : public AcademyLive
{
};

TEST_F(AcademyStoredForms, ADateStoredInAnotherFormGoesBackAsItCameUnlessEdited)
{
    openRecords();
    const UserInfo ana = athlete();
    // Another client kept her birth date in a form of its own.
    ProtocalCommand::clearCommand();
    const QList<std::pair<QString, QString>> pairs {{u"ACTION"_s, u"USER_UPDATE"_s},
                                                    {u"SESSION_ID"_s, TarnServicesAPI::sessionId},
                                                    {u"USER_ID"_s, TarnServicesAPI::sessionId},
                                                    {u"ATLETA_ID"_s, ana.id},
                                                    {u"CPF_NUMERO"_s, ana.numeroCPF},
                                                    {u"DT_NASCTO"_s, u"1987-08-08"_s},
                                                    {u"NOME"_s, ana.nomeCompleto},
                                                    {u"E_MAIL"_s, ana.email},
                                                    {u"N_CELULAR"_s, ana.foneNumber},
                                                    {u"PESO"_s, ana.peso},
                                                    {u"SEXO"_s, ana.sexo},
                                                    {u"ACADEMIA_ID"_s, academy().id},
                                                    {u"SENHA"_s, QString()}};
    for (const auto &[key, value] : pairs)
        ProtocalCommand::setCommand(key, value);
    QString reply;
    service->transport()->Get(ProtocalCommand::getCommand(true),
                              [&](const QString &r) { reply = r; });
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return !reply.isNull(); }));
    ASSERT_TRUE(reply.contains(u"SUCCESS"_s)) << reply.toStdString();

    press(records.buttonProximoAtleta());
    press(records.buttonAnteriorAtleta());
    ASSERT_EQ(athlete().dtNascto, u"1987-08-08"_s);
    EXPECT_EQ(maskText(records.ifDTNascto()), u"1987-08-08"_s);

    // A save that leaves the date alone keeps it as it was stored.
    records.ifPeso()->setText(u"57"_s);
    press(records.buttonSalvarAtleta());
    EXPECT_EQ(awaitDialogs(), QStringList {u"Dados gravados com sucesso no sistema."_s});
    press(records.buttonProximoAtleta());
    press(records.buttonAnteriorAtleta());
    EXPECT_EQ(athlete().peso, u"57"_s);
    EXPECT_EQ(athlete().dtNascto, u"1987-08-08"_s);

    // Typed anew, it is checked and stored in the written form.
    records.ifDTNascto()->setText(u"08081987"_s);
    press(records.buttonSalvarAtleta());
    EXPECT_EQ(awaitDialogs(), QStringList {u"Dados gravados com sucesso no sistema."_s});
    press(records.buttonProximoAtleta());
    press(records.buttonAnteriorAtleta());
    EXPECT_EQ(athlete().dtNascto, u"08/08/1987"_s);
}

TEST_F(AcademySaves, TheAcademysCorrectionsAreReadBackAtTheNextLogin)
{
    ASSERT_TRUE(logInAsAcademy());
    academia.ifNomeFantasia()->setText(u"  Academia Tigre Dourado Matriz "_s);
    academia.ifEMail()->setText(u"matriz@tigre.example"_s);
    academia.ifCelPhone()->setText(u"11955554444"_s);
    press(academia.buttonSalvarAcademia());
    EXPECT_EQ(awaitDialogs(), QStringList {u"Dados gravados com sucesso no sistema."_s});
    EXPECT_EQ(academy().nomeFantasia, u"Academia Tigre Dourado Matriz"_s);

    panels.ShowPanel(PanelType::PanelLogin);
    ASSERT_TRUE(logInAsAcademy());
    EXPECT_EQ(academia.ifNomeFantasia()->text(), u"Academia Tigre Dourado Matriz"_s);
    EXPECT_EQ(academia.ifEMail()->text(), u"matriz@tigre.example"_s);
    EXPECT_EQ(maskText(academia.ifCelPhone()), u"(11)95555-4444"_s);
    EXPECT_EQ(academia.ifWebSite()->text(), u"tigredourado.example"_s);
}

} // namespace
