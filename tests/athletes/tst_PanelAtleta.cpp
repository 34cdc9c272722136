// SPDX-License-Identifier: MIT
#include "InputFieldMask.h"
#include "PanelAtletaController.h"
#include "PanelFixture.h"

#include <QBuffer>
#include <QImage>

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
    QString maskText(InputField *field) const
    {
        auto *mask = field->findChild<InputFieldMask *>();
        return mask && mask->textMask() ? mask->textMask()->text() : QString();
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
    // Not filled from the record: a save needs them typed here.
    EXPECT_EQ(ctrl.ifEMail()->text(), u""_s);
    EXPECT_EQ(ctrl.ifCelPhone()->text(), u""_s);
    EXPECT_EQ(DorvelController::userInfo->grau, u"22"_s);

    // Shown again for a male record with a short annuity: toggles follow, the annuity stays.
    DorvelController::userInfo->sexo = u"0"_s;
    DorvelController::userInfo->anuidade = u"ANU"_s;
    panels.ShowPanel(PanelType::PanelLogin);
    panels.ShowPanel(PanelType::PanelAtleta);
    EXPECT_TRUE(ctrl.tgMasc()->isOn());
    EXPECT_FALSE(ctrl.tgFem()->isOn());
    EXPECT_EQ(ctrl.ifAnuidade()->text(), u"2025"_s);
    EXPECT_EQ(ctrl.ifGrau()->text(), u"2 Pon"_s);
}

TEST_F(PanelAtleta, ShowsAPhotoAndKeepsItWhenTheNextRecordHasNone)
{
    QImage img(20, 30, QImage::Format_RGB32);
    img.fill(Qt::red);
    QByteArray jpeg;
    QBuffer buf(&jpeg);
    buf.open(QIODevice::WriteOnly);
    ASSERT_TRUE(img.save(&buf, "JPEG"));
    DorvelController::userInfo->setPhotoBytes(jpeg);
    panels.ShowPanel(PanelType::PanelAtleta);
    EXPECT_EQ(ctrl.fotoAtleta()->imageSize(), QSize(20, 30));

    *DorvelController::userInfo = sampleAthlete();
    DorvelController::userInfo->photo = {1, 2, 3}; // not an image
    panels.ShowPanel(PanelType::PanelAtleta);
    EXPECT_EQ(ctrl.fotoAtleta()->imageSize(), QSize(20, 30));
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
        {&PanelAtletaController::ifNome, u" "_s, u"O Nome é obrigatório para salvar seu registro.."_s},
        {&PanelAtletaController::ifEMail, u""_s, u"O E-Mail é obrigatório para salvar seu registro.."_s},
        {&PanelAtletaController::ifCelPhone, u""_s,
         u"O Número do Celular é obrigatório para salvar seu registro.."_s},
        {&PanelAtletaController::ifPeso, u""_s, u"O Peso é obrigatório para salvar seu registro.."_s},
    };
    const QString minimum = u"O Peso é obrigatório para salvar seu registro e deve ser no mínimo 10 Kg.."_s;
    for (const auto &c : cases) {
        fillGoodForm();
        (ctrl.*c.field)()->setText(c.text);
        ctrl.buttonSalvarAtleta()->click();
        EXPECT_EQ(dialogTexts(), QStringList{c.message});
        qDeleteAll(MessageDialogCreator::openDialogs());
        panels.ShowPanel(PanelType::PanelAtleta);
    }
    for (const QString &weight : {u"9"_s, u"0"_s, u"-5"_s, u"65.5"_s, u"abc"_s, u"70kg"_s}) {
        SCOPED_TRACE(weight.toStdString());
        fillGoodForm();
        ctrl.ifPeso()->setText(weight);
        ctrl.buttonSalvarAtleta()->click();
        EXPECT_EQ(dialogTexts(), QStringList{minimum});
        // The trimmed text went into the record before the number check.
        EXPECT_EQ(DorvelController::userInfo->peso, weight);
        qDeleteAll(MessageDialogCreator::openDialogs());
    }
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(PanelAtleta, AFailedCheckLeavesOnlyTheEarlierValuesInTheRecord)
{
    ctrl.ifCpfNumero()->setText(u""_s);
    ctrl.ifNome()->setText(u""_s);
    ctrl.ifDTNascto()->setText(u"01011990"_s);
    ctrl.buttonSalvarAtleta()->click();
    EXPECT_EQ(dialogTexts(), QStringList{u"O CPF é obrigatório para salvar seu registro."_s});
    EXPECT_EQ(*DorvelController::userInfo, sampleAthlete());

    qDeleteAll(MessageDialogCreator::openDialogs());
    ctrl.ifCpfNumero()->setText(u"52998224725"_s);
    ctrl.buttonSalvarAtleta()->click();
    EXPECT_EQ(dialogTexts(), QStringList{u"O Nome é obrigatório para salvar seu registro.."_s});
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
    EXPECT_EQ(dialogTexts(), QStringList{u"Dados gravados com sucesso no sistema."_s});
    EXPECT_EQ(AppTestEnv::dialogTitle(MessageDialogCreator::openDialogs().first()), u"DorvelSystem"_s);

    qDeleteAll(MessageDialogCreator::openDialogs());
    server.enqueue(Reply::ok(QStringLiteral("STATUS=FAIL&ERROR=Atleta não encontrado").toUtf8()));
    ctrl.buttonSalvarAtleta()->click();
    waitForRequest(2);
    ASSERT_TRUE(waitForDialog());
    EXPECT_EQ(dialogTexts(),
              QStringList{u"Não foi possivel gravar as informações no sistema,\nAtleta não encontrado."_s});
}

TEST_F(PanelAtleta, TheEventDeskIsForRefereesInAnyLetterCase)
{
    ctrl.buttonCampeonato()->click();
    EXPECT_EQ(dialogTexts(), QStringList{u"Esta função é exclusiva para Arbitros."_s});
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
