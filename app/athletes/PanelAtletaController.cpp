// SPDX-License-Identifier: MIT
#include "PanelAtletaController.h"

#include "AppInfo.h"
#include "AthletesLog.h"
#include "DebugLog.h"
#include "DorvelController.h"
#include "Graduation.h"
#include "InputFieldMaskCPF.h"
#include "InputFieldMaskDate.h"
#include "InputFieldMaskPhone.h"
#include "MessageDialogCreator.h"
#include "PanelsController.h"
#include "ProtocalCommand.h"
#include "QueryStringParser.h"
#include "TarnServicesAPI.h"
#include "UserInfo.h"

using namespace Qt::StringLiterals;

namespace {
Button *makeButton(QObject *parent, const QString &name, const QString &text)
{
    auto *button = new Button(text, parent);
    button->setObjectName(name);
    return button;
}

InputField *makeField(QObject *parent, const QString &name, bool editable)
{
    auto *field = new InputField(parent);
    field->setObjectName(name);
    field->setInteractable(editable);
    return field;
}

// The digits of a stored value. The server keeps CPF and dates in their display form, while a
// masked field holds the bare digits and draws the separators itself; a stored
// "123.456.789-09" put in as it is would show its separators twice.
QString digitsOf(const QString &text)
{
    QString digits;
    for (QChar c : text) {
        if (c.isDigit())
            digits += c;
    }
    return digits;
}
} // namespace

PanelAtletaController::PanelAtletaController(QObject *parent)
    : PanelController(parent)
    , m_buttonBack(makeButton(this, u"buttonBack"_s, u"Voltar"_s))
    , m_buttonSalvarAtleta(makeButton(this, u"buttonSalvarAtleta"_s, u"Salvar"_s))
    , m_buttonCapturarFoto(makeButton(this, u"buttonCapturarFoto"_s, u"Foto"_s))
    , m_buttonConhecimentoFaixa(makeButton(this, u"buttonConhecimentoFaixa"_s, u"Faixa"_s))
    , m_buttonCampeonato(makeButton(this, u"buttonCampeonato"_s, u"Campeonatos"_s))
    , m_buttonPayment(makeButton(this, u"buttonPayment"_s, u"Pagamentos"_s))
    , m_buttonDetalhes(makeButton(this, u"buttonDetalhes"_s, u"Detalhes"_s))
    , m_ifRegZenta(makeField(this, u"ifRegZenta"_s, false))
    , m_ifCpfNumero(makeField(this, u"ifCpfNumero"_s, true))
    , m_ifDTNascto(makeField(this, u"ifDTNascto"_s, true))
    , m_ifAnuidade(makeField(this, u"ifAnuidade"_s, false))
    , m_ifNome(makeField(this, u"ifNome"_s, true))
    , m_ifGrau(makeField(this, u"ifGrau"_s, false))
    , m_ifFaixa(makeField(this, u"ifFaixa"_s, false))
    , m_ifCarencia(makeField(this, u"ifCarencia"_s, false))
    , m_ifAcademia(makeField(this, u"ifAcademia"_s, false))
    , m_ifEMail(makeField(this, u"ifEMail"_s, true))
    , m_ifCelPhone(makeField(this, u"ifCelPhone"_s, true))
    , m_ifPeso(makeField(this, u"ifPeso"_s, true))
    , m_ifSenha(makeField(this, u"ifSenha"_s, true))
    , m_tgMasc(new Toggle(this))
    , m_tgFem(new Toggle(this))
    , m_fotoAtleta(new ImageView(this))
    , m_maskCpf(new InputFieldMaskCPF(m_ifCpfNumero))
    , m_maskDate(new InputFieldMaskDate(m_ifDTNascto))
    , m_maskCelPhone(new InputFieldMaskPhone(m_ifCelPhone))
{
    m_ifEMail->setPlaceholder(u"seu@email.com"_s);
    m_ifCelPhone->setPlaceholder(u"DDD e número"_s);
    m_ifPeso->setPlaceholder(u"kg"_s);
    m_ifSenha->setPassword(true);
    m_tgMasc->setObjectName(u"tgMasc"_s);
    m_tgMasc->setText(u"Masculino"_s);
    m_tgFem->setObjectName(u"tgFem"_s);
    m_tgFem->setText(u"Feminino"_s);
    m_fotoAtleta->setObjectName(u"fotoAtleta"_s);
    // One sex at a time: the pair behaves as a choice of two.
    connect(m_tgMasc, &Toggle::valueChanged, this, [this](bool on) { m_tgFem->setIsOnWithoutNotify(!on); });
    connect(m_tgFem, &Toggle::valueChanged, this, [this](bool on) { m_tgMasc->setIsOnWithoutNotify(!on); });

    connect(m_buttonBack, &Button::clicked, this, &PanelAtletaController::onButtonBackClicked);
    connect(m_buttonSalvarAtleta, &Button::clicked, this,
            &PanelAtletaController::onButtonSalvarAtletaClicked);
    connect(m_buttonCapturarFoto, &Button::clicked, this,
            &PanelAtletaController::onButtonCapturarFotoClicked);
    connect(m_buttonConhecimentoFaixa, &Button::clicked, this,
            &PanelAtletaController::onButtonConhecimentoFaixaClicked);
    connect(m_buttonCampeonato, &Button::clicked, this,
            &PanelAtletaController::onButtonCampeonatoClicked);
    connect(m_buttonPayment, &Button::clicked, this, &PanelAtletaController::onButtonPaymentClicked);
    connect(m_buttonDetalhes, &Button::clicked, this, &PanelAtletaController::onButtonDetalhesClicked);
}

QObject *PanelAtletaController::maskCpf() const
{
    return m_maskCpf;
}

QObject *PanelAtletaController::maskDate() const
{
    return m_maskDate;
}

QObject *PanelAtletaController::maskCelPhone() const
{
    return m_maskCelPhone;
}

QString PanelAtletaController::annuityText(const QString &anuidade)
{
    if (anuidade == u"Permanente"_s)
        return anuidade;
    if (anuidade.size() > 3)
        return anuidade.mid(3);
    return {};
}

int PanelAtletaController::weightValue(const QString &peso)
{
    bool ok = false;
    const int value = peso.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

void PanelAtletaController::onShown()
{
    DorvelController::CreateUserAcademia();
    const UserInfo &user = *DorvelController::userInfo;
    m_ifRegZenta->setText(user.regZENTA);
    m_ifCpfNumero->setText(digitsOf(user.numeroCPF));
    m_ifDTNascto->setText(digitsOf(user.dtNascto));
    const QString annuity = annuityText(user.anuidade);
    if (!annuity.isNull())
        m_ifAnuidade->setText(annuity);
    m_ifNome->setText(user.nomeCompleto);
    m_ifGrau->setText(Graduation::text(Graduation::code(user.grau)));
    m_ifFaixa->setText(user.corFaixa);
    m_ifAcademia->setText(user.academia);
    m_ifPeso->setText(user.peso);
    const bool male = user.sexo == u"0"_s;
    m_tgMasc->setIsOnWithoutNotify(male);
    m_tgFem->setIsOnWithoutNotify(!male);
    if (!user.photo.isEmpty()) {
        const QImage photo = QImage::fromData(user.GetPhotoBytes());
        if (photo.isNull())
            qCWarning(lcAthletes) << "the athlete's photo does not decode; the old one stays";
        else
            m_fotoAtleta->setImage(photo);
    }
}

void PanelAtletaController::onButtonSalvarAtletaClicked()
{
    DorvelController::CreateUserAcademia();
    UserInfo &user = *DorvelController::userInfo;
    struct Step
    {
        InputField *field;
        QString UserInfo::*member;
        QString message;
    };
    const Step steps[] = {
        {m_ifCpfNumero, &UserInfo::numeroCPF, u"O CPF é obrigatório para salvar seu registro."_s},
        {m_ifDTNascto, &UserInfo::dtNascto,
         u"O Data Nascimento é obrigatório para salvar seu registro."_s},
        {m_ifNome, &UserInfo::nomeCompleto, u"O Nome é obrigatório para salvar seu registro.."_s},
        {m_ifEMail, &UserInfo::email, u"O E-Mail é obrigatório para salvar seu registro.."_s},
        {m_ifCelPhone, &UserInfo::foneNumber,
         u"O Número do Celular é obrigatório para salvar seu registro.."_s},
        {m_ifPeso, &UserInfo::peso, u"O Peso é obrigatório para salvar seu registro.."_s},
    };
    for (const Step &step : steps) {
        const QString value = step.field->text().trimmed();
        if (value.isEmpty()) {
            showMessage(step.message);
            return;
        }
        user.*step.member = value;
    }
    if (weightValue(user.peso) < 10) {
        showMessage(u"O Peso é obrigatório para salvar seu registro e deve ser no mínimo 10 Kg.."_s);
        return;
    }
    user.sexo = m_tgMasc->isOn() ? u"0"_s : u"1"_s;
    salavarsuario();
}

void PanelAtletaController::salavarsuario()
{
    TarnServicesAPI *api = TarnServicesAPI::GetAPI();
    if (!api) {
        qCWarning(lcAthletes) << "no transport: athlete not saved";
        return;
    }
    const UserInfo &user = *DorvelController::userInfo;
    DebugLog::addSecret(user.senha);
    const QString query = ProtocalCommand::fillTemplate(
        ProtocalCommand::USER_UPDATE, {{u"USER_ID"_s, TarnServicesAPI::sessionId},
                                       {u"ATLETA_ID"_s, user.id},
                                       {u"CPF_NUMERO"_s, user.numeroCPF},
                                       {u"DT_NASCTO"_s, user.dtNascto},
                                       {u"NOME"_s, user.nomeCompleto},
                                       {u"E_MAIL"_s, user.email},
                                       {u"N_CELULAR"_s, user.foneNumber},
                                       {u"PESO"_s, user.peso},
                                       {u"SEXO"_s, user.sexo},
                                       {u"SENHA"_s, user.senha}});
    api->Get(query, [this](const QString &response) { onUpdateReply(response); }, this);
}

void PanelAtletaController::onUpdateReply(const QString &response)
{
    qCInfo(lcAthletes).noquote() << u"Response: "_s + DebugLog::redact(response);
    QueryStringParser::Init(response);
    if (QueryStringParser::GetString(u"STATUS"_s).contains(u"SUCCESS"_s))
        showMessage(u"Dados gravados com sucesso no sistema."_s);
    else
        showMessage(u"Não foi possivel gravar as informações no sistema,\n"_s
                    + QueryStringParser::GetString(u"ERROR"_s) + u"."_s);
}

void PanelAtletaController::onButtonCampeonatoClicked()
{
    DorvelController::CreateUserAcademia();
    if (DorvelController::userInfo->tipoAtleta.toUpper() == u"ARBITRO"_s)
        showPanel(PanelType::PanelClassificacao);
    else
        showMessage(u"Esta função é exclusiva para Arbitros."_s);
}

void PanelAtletaController::onButtonBackClicked()
{
    showPanel(PanelType::PanelLogin);
}

void PanelAtletaController::onButtonPaymentClicked()
{
    showPanel(PanelType::PanelPagamentoAtletas);
}

void PanelAtletaController::onButtonCapturarFotoClicked()
{
    showPanel(PanelType::PanelCapturePhoto);
}

void PanelAtletaController::onButtonConhecimentoFaixaClicked()
{
    showPanel(PanelType::PanelConhecimentoGub);
}

void PanelAtletaController::onButtonDetalhesClicked()
{
    showPanel(PanelType::PanelSubMenuAtleta);
}
