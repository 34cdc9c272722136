// SPDX-License-Identifier: MIT
#include "PanelAtletaController.h"
#include "PanelFixture.h"
#include "PanelLoginController.h"
#include "PanelProbes.h"

using namespace Qt::StringLiterals;
using Reply = ScriptedHttpServer::Reply;

namespace {

UserInfo sampleAthlete()
{
    UserInfo u;
    u.id = u"7"_s;
    u.regZENTA = u"ZQ1007"_s;
    u.numeroCPF = u"123.456.789-09"_s;
    u.dtNascto = u"08/08/1987"_s;
    u.anuidade = u"ANU2025"_s;
    u.nomeCompleto = u"Gabriela Teixeira"_s;
    u.corFaixa = u"Amarela"_s;
    u.grau = u"22"_s;
    u.academia = u"Academia Tigre Dourado"_s;
    u.email = u"gabi@example.org"_s;
    u.foneNumber = u"11980071021"_s;
    u.peso = u"59"_s;
    u.sexo = u"1"_s;
    u.senha = u"segredo-do-registro"_s;
    u.tipoAtleta = u"ATLETA"_s;
    return u;
}

class PanelAtleta : public PanelFixture
{
protected:
    PanelAtleta()
    {
        *DorvelController::userInfo = sampleAthlete();
        install(PanelType::PanelAtleta, &ctrl);
        panels.ShowPanel(PanelType::PanelAtleta);
    }
    // A complete form the server would take.
    void fillGoodForm()
    {
        ctrl.ifEMail()->setText(u" gabi@example.org "_s);
        ctrl.ifCelPhone()->setText(u"11980071021"_s);
    }

    PanelAtletaController ctrl;
};

TEST_F(PanelAtleta, ShowsTheRecordWithMasksGraduationAndSex)
{
    EXPECT_EQ(ctrl.ifRegZenta()->text(), u"ZQ1007"_s);
    EXPECT_EQ(maskText(ctrl.ifCpfNumero()), u"123.456.789-09"_s);
    EXPECT_EQ(maskText(ctrl.ifDTNascto()), u"08/08/1987"_s);
    EXPECT_EQ(ctrl.ifAnuidade()->text(), u"2025"_s);
    EXPECT_EQ(ctrl.ifNome()->text(), u"Gabriela Teixeira"_s);
    EXPECT_EQ(ctrl.ifGrau()->text(), u"2 Pon"_s);
    EXPECT_EQ(ctrl.ifFaixa()->text(), u"Amarela"_s);
    EXPECT_EQ(ctrl.ifAcademia()->text(), u"Academia Tigre Dourado"_s);
    EXPECT_EQ(ctrl.ifPeso()->text(), u"59"_s);
    EXPECT_FALSE(ctrl.tgMasc()->isOn());
    EXPECT_TRUE(ctrl.tgFem()->isOn());
    EXPECT_EQ(ctrl.ifEMail()->text(), u"gabi@example.org"_s);
    EXPECT_EQ(maskText(ctrl.ifCelPhone()), u"(11)98007-1021"_s);
    EXPECT_EQ(DorvelController::userInfo->grau, u"22"_s);

    // Shown again for a male record with a short annuity: toggles follow, and the three
    // characters of prefix leave nothing to show.
    DorvelController::userInfo->sexo = u"0"_s;
    DorvelController::userInfo->anuidade = u"ANU"_s;
    panels.ShowPanel(PanelType::PanelLogin);
    panels.ShowPanel(PanelType::PanelAtleta);
    EXPECT_TRUE(ctrl.tgMasc()->isOn());
    EXPECT_FALSE(ctrl.tgFem()->isOn());
    EXPECT_EQ(ctrl.ifAnuidade()->text(), u""_s);
    EXPECT_EQ(ctrl.ifGrau()->text(), u"2 Pon"_s);
}

TEST_F(PanelAtleta, ShowsAPhotoAndNoneForTheNextRecordWithoutOne)
{
    DorvelController::userInfo->setPhotoBytes(jpegOf({20, 30}));
    panels.ShowPanel(PanelType::PanelAtleta);
    EXPECT_EQ(ctrl.fotoAtleta()->imageSize(), QSize(20, 30));

    *DorvelController::userInfo = sampleAthlete();
    DorvelController::userInfo->photo = {1, 2, 3}; // not an image
    panels.ShowPanel(PanelType::PanelAtleta);
    EXPECT_FALSE(ctrl.fotoAtleta()->hasImage());
}

TEST_F(PanelAtleta, EveryFieldIsTheAthleteShownNowAndASaveSendsOnlyHisData)
{
    PanelLoginController login;
    install(PanelType::PanelLogin, &login);
    DorvelController::userInfo->carencia = u"30 dias"_s;
    DorvelController::userInfo->setPhotoBytes(jpegOf({20, 30}));
    panels.ShowPanel(PanelType::PanelAtleta);
    EXPECT_EQ(ctrl.ifCarencia()->text(), u"30 dias"_s);
    EXPECT_EQ(ctrl.ifSenha()->text(), u"segredo-do-registro"_s);
    ASSERT_TRUE(ctrl.fotoAtleta()->hasImage());

    // He corrects his e-mail and phone and saves them.
    ctrl.ifEMail()->setText(u"nova@example.org"_s);
    ctrl.ifCelPhone()->setText(u"11911112222"_s);
    server.enqueue(Reply::ok("STATUS=SUCCESS"));
    ctrl.buttonSalvarAtleta()->click();
    const QByteArray saved = waitForRequest();
    EXPECT_TRUE(saved.contains("&E_MAIL=nova%40example.org&N_CELULAR=11911112222&"))
        << saved.data();
    ASSERT_TRUE(waitForDialog());
    takeDialogs();

    // Back, and another athlete logs in on this phone, his record without e-mail, phone,
    // annuity, waiting period, password or photo.
    ctrl.buttonBack()->click();
    login.ifLogin()->setText(u"ZQ1002"_s);
    login.ifPassWord()->setText(u"atleta123"_s);
    server.enqueue(
        Reply::ok("STATUS=SUCCESS&FILIADO={\"id\":\"2\",\"regZENTA\":\"ZQ1002\",\"numeroCPF\":"
                  "\"529.982.247-25\",\"dtNascto\":\"01/02/1990\",\"nomeCompleto\":\"Bruno Lima\","
                  "\"peso\":\"70\",\"sexo\":\"0\"}"));
    login.onButtonLoginAtletaClicked();
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return DorvelController::userInfo->id == u"2"_s; }));
    ASSERT_EQ(current(), PanelType::PanelAtleta);
    EXPECT_EQ(ctrl.ifNome()->text(), u"Bruno Lima"_s);
    for (InputField *f :
         {ctrl.ifEMail(), ctrl.ifCelPhone(), ctrl.ifAnuidade(), ctrl.ifCarencia(), ctrl.ifSenha()})
        EXPECT_EQ(f->text(), u""_s) << f->objectName().toStdString();
    EXPECT_FALSE(ctrl.fotoAtleta()->hasImage());

    // So his save asks for his own e-mail, and nothing of the athlete before goes out.
    ctrl.buttonSalvarAtleta()->click();
    EXPECT_EQ(takeDialogs(), QStringList {u"O E-Mail é obrigatório para salvar seu registro.."_s});
    EXPECT_EQ(server.requestCount(), 2);
    EXPECT_EQ(DorvelController::userInfo->email, u""_s);
    EXPECT_EQ(DorvelController::userInfo->foneNumber, u""_s);
}

TEST_F(PanelAtleta, EachMissingFieldStopsTheSaveWithItsMessage)
{
    const struct
    {
        InputField *(PanelAtletaController::*field)() const;
        QString text;
        QString message;
    } cases[] = {
        {&PanelAtletaController::ifCpfNumero, u"  "_s,
         u"O CPF é obrigatório para salvar seu registro."_s},
        {&PanelAtletaController::ifDTNascto, u""_s,
         u"O Data Nascimento é obrigatório para salvar seu registro."_s},
        {&PanelAtletaController::ifNome, u" "_s,
         u"O Nome é obrigatório para salvar seu registro.."_s},
        {&PanelAtletaController::ifEMail, u""_s,
         u"O E-Mail é obrigatório para salvar seu registro.."_s},
        {&PanelAtletaController::ifCelPhone, u""_s,
         u"O Número do Celular é obrigatório para salvar seu registro.."_s},
        {&PanelAtletaController::ifPeso, u""_s,
         u"O Peso é obrigatório para salvar seu registro.."_s},
    };
    const QString minimum
        = u"O Peso é obrigatório para salvar seu registro e deve ser no mínimo 10 Kg.."_s;
    for (const auto &c : cases) {
        fillGoodForm();
        (ctrl.*c.field)()->setText(c.text);
        ctrl.buttonSalvarAtleta()->click();
        EXPECT_EQ(dialogTexts(), QStringList {c.message});
        qDeleteAll(MessageDialogCreator::openDialogs());
        panels.ShowPanel(PanelType::PanelAtleta);
    }
    for (const QString &weight : {u"9"_s, u"0"_s, u"-5"_s, u"65.5"_s, u"abc"_s, u"70kg"_s}) {
        SCOPED_TRACE(weight.toStdString());
        fillGoodForm();
        ctrl.ifPeso()->setText(weight);
        ctrl.buttonSalvarAtleta()->click();
        EXPECT_EQ(dialogTexts(), QStringList {minimum});
        // The trimmed text went into the record before the number check.
        EXPECT_EQ(DorvelController::userInfo->peso, weight);
        qDeleteAll(MessageDialogCreator::openDialogs());
    }
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(PanelAtleta, ASaveRefusesAWrongCpfDatePhoneOrAddressAndSendsNothing)
{
    const QString cpf = u"O CPF é obrigatório para salvar seu registro e deve ser válido."_s;
    const QString date = u"O Data Nascimento é obrigatório para salvar seu registro e deve ser uma "
                         u"data válida (DD/MM/AAAA)."_s;
    const QString email
        = u"O E-Mail é obrigatório para salvar seu registro e deve ter a forma nome@dominio.."_s;
    const QString phone = u"O Número do Celular é obrigatório para salvar seu registro e deve ter "
                          u"DDD e 9 dígitos.."_s;
    const struct
    {
        InputField *(PanelAtletaController::*field)() const;
        QString UserInfo::*member;
        QString text;
        QString message;
    } cases[] = {
        {&PanelAtletaController::ifCpfNumero, &UserInfo::numeroCPF, u"12345678910"_s, cpf},
        {&PanelAtletaController::ifCpfNumero, &UserInfo::numeroCPF, u"11111111111"_s, cpf},
        {&PanelAtletaController::ifCpfNumero, &UserInfo::numeroCPF, u"1234567890"_s, cpf},
        {&PanelAtletaController::ifDTNascto, &UserInfo::dtNascto, u"0808198"_s, date},
        {&PanelAtletaController::ifDTNascto, &UserInfo::dtNascto, u"31042000"_s, date},
        {&PanelAtletaController::ifCelPhone, &UserInfo::foneNumber, u"1198007102"_s, phone},
        {&PanelAtletaController::ifCelPhone, &UserInfo::foneNumber, u"119800710211"_s, phone},
        {&PanelAtletaController::ifEMail, &UserInfo::email, u"gabi.example.org"_s, email},
        {&PanelAtletaController::ifEMail, &UserInfo::email, u"gabi@"_s, email},
        {&PanelAtletaController::ifEMail, &UserInfo::email, u"@example.org"_s, email},
        {&PanelAtletaController::ifEMail, &UserInfo::email, u"gabi@example"_s, email},
        {&PanelAtletaController::ifEMail, &UserInfo::email, u"ga bi@example.org"_s, email},
        {&PanelAtletaController::ifEMail, &UserInfo::email, u"gabi@@example.org"_s, email},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        panels.ShowPanel(PanelType::PanelAtleta);
        const QString before = (*DorvelController::userInfo).*c.member;
        (ctrl.*c.field)()->setText(c.text);
        ctrl.buttonSalvarAtleta()->click();
        EXPECT_EQ(takeDialogs(), QStringList {c.message});
        EXPECT_EQ((*DorvelController::userInfo).*c.member, before);
    }
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(PanelAtleta, AStoredFormTheMaskDoesNotWriteIsShownAndSentBackAsStored)
{
    DorvelController::userInfo->dtNascto = u"1987-08-08"_s;
    DorvelController::userInfo->foneNumber = u"(11) 3333-1001"_s; // a fixed line's form
    panels.ShowPanel(PanelType::PanelAtleta);
    EXPECT_EQ(maskText(ctrl.ifDTNascto()), u"1987-08-08"_s);
    EXPECT_EQ(maskText(ctrl.ifCelPhone()), u"(11) 3333-1001"_s);
    EXPECT_EQ(maskText(ctrl.ifCpfNumero()), u"123.456.789-09"_s);

    server.enqueue(Reply::ok("STATUS=SUCCESS"));
    ctrl.buttonSalvarAtleta()->click();
    const QByteArray untouched = waitForRequest();
    EXPECT_TRUE(untouched.contains("&CPF_NUMERO=12345678909&DT_NASCTO=1987-08-08&"))
        << untouched.data();
    EXPECT_TRUE(untouched.contains("&N_CELULAR=%2811%29%203333-1001&")) << untouched.data();
    ASSERT_TRUE(waitForDialog());
    EXPECT_EQ(takeDialogs(), QStringList {u"Dados gravados com sucesso no sistema."_s});
    EXPECT_EQ(DorvelController::userInfo->dtNascto, u"1987-08-08"_s);

    // Edited, they are masked, checked and sent as typed.
    ctrl.ifDTNascto()->setText(u"08081987"_s);
    ctrl.ifCelPhone()->setText(u"11980071021"_s);
    EXPECT_EQ(maskText(ctrl.ifDTNascto()), u"08/08/1987"_s);
    server.enqueue(Reply::ok("STATUS=SUCCESS"));
    ctrl.buttonSalvarAtleta()->click();
    const QByteArray edited = waitForRequest(2);
    EXPECT_TRUE(edited.contains("&DT_NASCTO=08081987&")) << edited.data();
    EXPECT_TRUE(edited.contains("&N_CELULAR=11980071021&")) << edited.data();
    ASSERT_TRUE(waitForDialog());
}

TEST_F(PanelAtleta, AFailedCheckLeavesOnlyTheEarlierValuesInTheRecord)
{
    ctrl.ifCpfNumero()->setText(u""_s);
    ctrl.ifNome()->setText(u""_s);
    ctrl.ifDTNascto()->setText(u"01011990"_s);
    ctrl.buttonSalvarAtleta()->click();
    EXPECT_EQ(dialogTexts(), QStringList {u"O CPF é obrigatório para salvar seu registro."_s});
    EXPECT_EQ(*DorvelController::userInfo, sampleAthlete());

    qDeleteAll(MessageDialogCreator::openDialogs());
    ctrl.ifCpfNumero()->setText(u"52998224725"_s);
    ctrl.buttonSalvarAtleta()->click();
    EXPECT_EQ(dialogTexts(), QStringList {u"O Nome é obrigatório para salvar seu registro.."_s});
    EXPECT_EQ(DorvelController::userInfo->numeroCPF, u"52998224725"_s);
    EXPECT_EQ(DorvelController::userInfo->dtNascto, u"01011990"_s);
    EXPECT_EQ(DorvelController::userInfo->nomeCompleto, u"Gabriela Teixeira"_s);
}

TEST_F(PanelAtleta, AGoodSaveSendsTheRecordAndReportsTheServersAnswer)
{
    fillGoodForm();
    ctrl.ifPeso()->setText(u" 10 "_s);
    ctrl.ifNome()->setText(u"Gabriela  Teixeira "_s);
    ctrl.tgMasc()->setIsOn(true);
    EXPECT_FALSE(ctrl.tgFem()->isOn());
    server.enqueue(Reply::ok("STATUS=SUCCESS"));
    ctrl.buttonSalvarAtleta()->click();
    EXPECT_EQ(waitForRequest(),
              "/WebKeltService/ServLet?ACTION=USER_UPDATE&USER_ID=%23sess%231&ATLETA_ID=7"
              "&CPF_NUMERO=12345678909&DT_NASCTO=08081987&NOME=Gabriela%20%20Teixeira"
              "&E_MAIL=gabi%40example.org&N_CELULAR=11980071021&PESO=10&SEXO=0"
              "&SENHA=segredo-do-registro");
    ASSERT_TRUE(waitForDialog());
    EXPECT_EQ(dialogTexts(), QStringList {u"Dados gravados com sucesso no sistema."_s});
    EXPECT_EQ(AppTestEnv::dialogTitle(MessageDialogCreator::openDialogs().first()),
              u"DorvelSystem"_s);

    qDeleteAll(MessageDialogCreator::openDialogs());
    server.enqueue(Reply::ok(QStringLiteral("STATUS=FAIL&ERROR=Atleta não encontrado").toUtf8()));
    ctrl.buttonSalvarAtleta()->click();
    waitForRequest(2);
    ASSERT_TRUE(waitForDialog());
    EXPECT_EQ(dialogTexts(),
              QStringList {
                  u"Não foi possivel gravar as informações no sistema,\nAtleta não encontrado."_s});
}

TEST_F(PanelAtleta, TheEventDeskIsForRefereesInAnyLetterCase)
{
    ctrl.buttonCampeonato()->click();
    EXPECT_EQ(dialogTexts(), QStringList {u"Esta função é exclusiva para Arbitros."_s});
    EXPECT_EQ(current(), PanelType::PanelAtleta);
    DorvelController::userInfo->tipoAtleta = u"aRbItRo"_s;
    ctrl.buttonCampeonato()->click();
    EXPECT_EQ(current(), PanelType::PanelClassificacao);
}

TEST_F(PanelAtleta, ItsButtonsLeadToTheirPanels)
{
    const struct
    {
        Button *(PanelAtletaController::*button)() const;
        PanelType panel;
    } cases[] = {
        {&PanelAtletaController::buttonBack, PanelType::PanelLogin},
        {&PanelAtletaController::buttonCapturarFoto, PanelType::PanelCapturePhoto},
        {&PanelAtletaController::buttonConhecimentoFaixa, PanelType::PanelConhecimentoGub},
        {&PanelAtletaController::buttonPayment, PanelType::PanelPagamentoAtletas},
        {&PanelAtletaController::buttonDetalhes, PanelType::PanelSubMenuAtleta},
    };
    for (const auto &c : cases) {
        panels.ShowPanel(PanelType::PanelAtleta);
        (ctrl.*c.button)()->click();
        EXPECT_EQ(current(), c.panel) << PanelTypes::panelTypeName(c.panel).toStdString();
    }
}

} // namespace
