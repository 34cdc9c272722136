// SPDX-License-Identifier: MIT
#include "PanelAtletaAcademiaController.h"

#include "AcademiaInfo.h"
#include "AcademyHelpers.h"
#include "AcademyLog.h"
#include "AthleteRecords.h"
#include "DebugLog.h"
#include "DorvelController.h"
#include "Graduation.h"
#include "InputFieldMaskCPF.h"
#include "InputFieldMaskDate.h"
#include "InputFieldMaskPhone.h"
#include "PanelAtletaController.h"
#include "PanelLoadingController.h"
#include "ProtocalCommand.h"
#include "QueryStringParser.h"
#include "TarnServicesAPI.h"
#include "UserInfo.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;
using namespace AcademyHelpers;

namespace {

// A grey head and shoulders on the card's photo background.
QImage paintDefaultPhoto()
{
    QImage image(192, 256, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0xdf, 0xe4, 0xef));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x9a, 0xa3, 0xb5));
    p.drawEllipse(QPointF(96, 100), 44, 48);
    QPainterPath shoulders;
    shoulders.addRoundedRect(QRectF(26, 166, 140, 120), 60, 60);
    p.drawPath(shoulders);
    return image;
}

} // namespace

PanelAtletaAcademiaController::PanelAtletaAcademiaController(QObject *parent)
    : PanelController(parent)
    , m_buttonBack(makeButton(this, u"buttonBack"_s, u"Voltar"_s))
    , m_buttonSalvarAtleta(makeButton(this, u"buttonSalvarAtleta"_s, u"Salvar atleta"_s))
    , m_buttonCapturarFoto(makeButton(this, u"buttonCapturarFoto"_s, u"Foto"_s))
    , m_buttonProximoAtleta(makeButton(this, u"buttonProximoAtleta"_s, u"Próximo"_s))
    , m_buttonAnteriorAtleta(makeButton(this, u"buttonAnteriorAtleta"_s, u"Anterior"_s))
    , m_buttonUltimoAtleta(makeButton(this, u"buttonUltimoAtleta"_s, u"Último"_s))
    , m_buttonPrimeiroAtleta(makeButton(this, u"buttonPrimeiroAtleta"_s, u"Primeiro"_s))
    , m_buttonLocalizaAtletaNome(makeButton(this, u"buttonLocalizaAtletaNome"_s, u"Buscar"_s))
    , m_buttonLocalizaAtletaRegZenta(
          makeButton(this, u"buttonLocalizaAtletaRegZenta"_s, u"Buscar"_s))
    , m_buttonListaAtletas(makeButton(this, u"buttonListaAtletas"_s, u"Lista de atletas"_s))
    , m_buttonAdd(makeButton(this, u"buttonAdd"_s, u"Novo atleta"_s))
    , m_buttonDetalhes(makeButton(this, u"buttonDetalhes"_s, u"Detalhes"_s))
    , m_ifRegZenta(makeField(this, u"ifRegZenta"_s, true, u"Registro"_s))
    , m_ifCpfNumero(makeField(this, u"ifCpfNumero"_s, true))
    , m_ifDTNascto(makeField(this, u"ifDTNascto"_s, true))
    , m_ifAnuidade(makeField(this, u"ifAnuidade"_s, false))
    , m_ifNome(makeField(this, u"ifNome"_s, true, u"Nome completo"_s))
    , m_ifGrau(makeField(this, u"ifGrau"_s, false))
    , m_ifFaixa(makeField(this, u"ifFaixa"_s, false))
    , m_ifCarencia(makeField(this, u"ifCarencia"_s, false))
    , m_ifAcademia(makeField(this, u"ifAcademia"_s, false))
    , m_ifEMail(makeField(this, u"ifEMail"_s, true, u"email@exemplo.com"_s))
    , m_ifCelPhone(makeField(this, u"ifCelPhone"_s, true, u"DDD e número"_s))
    , m_ifPeso(makeField(this, u"ifPeso"_s, true, u"kg"_s))
    , m_ifSenha(makeField(this, u"ifSenha"_s, false))
    , m_tgMasc(new Toggle(this))
    , m_tgFem(new Toggle(this))
    , m_fotoAtleta(new ImageView(this))
    , m_defaultPhoto(paintDefaultPhoto())
    , m_maskCpf(new InputFieldMaskCPF(m_ifCpfNumero))
    , m_maskDate(new InputFieldMaskDate(m_ifDTNascto))
    , m_maskCelPhone(new InputFieldMaskPhone(m_ifCelPhone))
{
    m_ifSenha->setPassword(true);
    m_tgMasc->setObjectName(u"tgMasc"_s);
    m_tgMasc->setText(u"Masculino"_s);
    m_tgFem->setObjectName(u"tgFem"_s);
    m_tgFem->setText(u"Feminino"_s);
    m_fotoAtleta->setObjectName(u"fotoAtleta"_s);
    // One sex at a time: the pair behaves as a choice of two.
    connect(m_tgMasc, &Toggle::valueChanged, this, [this](bool on) { m_tgFem->setIsOnWithoutNotify(!on); });
    connect(m_tgFem, &Toggle::valueChanged, this, [this](bool on) { m_tgMasc->setIsOnWithoutNotify(!on); });

    using C = PanelAtletaAcademiaController;
    connect(m_buttonBack, &Button::clicked, this, &C::onButtonBackClicked);
    connect(m_buttonSalvarAtleta, &Button::clicked, this, &C::onButtonSalvarAtletaClicked);
    connect(m_buttonCapturarFoto, &Button::clicked, this, &C::onButtonCapturarFotoClicked);
    connect(m_buttonProximoAtleta, &Button::clicked, this, &C::onButtonProximoAtletaClicked);
    connect(m_buttonAnteriorAtleta, &Button::clicked, this, &C::onButtonAnteriorAtletaClicked);
    connect(m_buttonUltimoAtleta, &Button::clicked, this, &C::onButtonUltimoAtletaClicked);
    connect(m_buttonPrimeiroAtleta, &Button::clicked, this, &C::onButtonPrimeiroAtletaClicked);
    // The name typed finds one athlete at once; the list shows every one that matches.
    connect(m_buttonLocalizaAtletaNome, &Button::clicked, this, &C::onButtonLocalizaRegistroRegNomeBCK);
    connect(m_buttonListaAtletas, &Button::clicked, this, &C::onButtonLocalizaRegistroRegNome);
    connect(m_buttonLocalizaAtletaRegZenta, &Button::clicked, this,
            &C::oButtonLocalizaRegistroRegZENTAClicked);
    connect(m_buttonAdd, &Button::clicked, this, &C::onButtonAddClicked);
    connect(m_buttonDetalhes, &Button::clicked, this, &C::onButtonDetalhesClicked);
}

QObject *PanelAtletaAcademiaController::maskCpf() const
{
    return m_maskCpf;
}

QObject *PanelAtletaAcademiaController::maskDate() const
{
    return m_maskDate;
}

QObject *PanelAtletaAcademiaController::maskCelPhone() const
{
    return m_maskCelPhone;
}

void PanelAtletaAcademiaController::onShown()
{
    showRecord();
}

void PanelAtletaAcademiaController::showRecord()
{
    DorvelController::CreateUserAcademia();
    const UserInfo &user = *DorvelController::userInfo;
    m_ifRegZenta->setText(user.regZENTA);
    m_ifCpfNumero->setText(digitsOf(user.numeroCPF));
    m_ifDTNascto->setText(digitsOf(user.dtNascto));
    // Three characters or fewer are no annuity at all; keeping the field as it was would show
    // the annuity of the athlete shown before.
    m_ifAnuidade->setText(PanelAtletaController::annuityText(user.anuidade));
    m_ifNome->setText(user.nomeCompleto);
    m_ifGrau->setText(Graduation::text(Graduation::code(user.grau)));
    m_ifFaixa->setText(user.corFaixa);
    m_ifCarencia->setText(user.carencia);
    m_ifAcademia->setText(user.academia);
    m_ifEMail->setText(user.email);
    m_ifCelPhone->setText(digitsOf(user.foneNumber));
    m_ifPeso->setText(user.peso);
    m_ifSenha->setText(user.senha);
    // A password is typed here only for a new athlete; a saved one keeps his own.
    m_ifSenha->setInteractable(false);
    const bool male = user.sexo == u"0"_s;
    m_tgMasc->setIsOnWithoutNotify(male);
    m_tgFem->setIsOnWithoutNotify(!male);
    QImage photo;
    if (!user.photo.isEmpty()) {
        photo = QImage::fromData(user.GetPhotoBytes());
        if (photo.isNull())
            qCWarning(lcAcademy) << "the athlete's photo does not decode; the default one shows";
    }
    // Never the photo of the athlete shown before: the panel moves from one athlete to another.
    m_fotoAtleta->setImage(photo.isNull() ? m_defaultPhoto : photo);
}

void PanelAtletaAcademiaController::loadRecord(const QString &query)
{
    AthleteRecords::load(query, this, [this](bool loaded) {
        if (loaded)
            showRecord();
    });
}

void PanelAtletaAcademiaController::movimentaRegistro(const QString &mov)
{
    DorvelController::CreateUserAcademia();
    loadRecord(AthleteRecords::academiaAtletaQuery(mov, DorvelController::userInfo->id));
}

void PanelAtletaAcademiaController::onButtonPrimeiroAtletaClicked()
{
    movimentaRegistro(AthleteRecords::PRIMEIRO);
}

void PanelAtletaAcademiaController::onButtonAnteriorAtletaClicked()
{
    movimentaRegistro(AthleteRecords::ANTERIOR);
}

void PanelAtletaAcademiaController::onButtonProximoAtletaClicked()
{
    movimentaRegistro(AthleteRecords::PROXIMO);
}

void PanelAtletaAcademiaController::onButtonUltimoAtletaClicked()
{
    movimentaRegistro(AthleteRecords::ULTIMO);
}

void PanelAtletaAcademiaController::oButtonLocalizaRegistroRegZENTAClicked()
{
    DorvelController::CreateUserAcademia();
    loadRecord(ProtocalCommand::fillTemplate(
        ProtocalCommand::RECUPERA_ATLETA_ZENTA, {{u"USER_ID"_s, TarnServicesAPI::sessionId},
                                                 {u"ACADEMIA_ID"_s, DorvelController::academiaInfo->id},
                                                 {u"REG_ZENTA"_s, m_ifRegZenta->text()}}));
}

void PanelAtletaAcademiaController::onButtonLocalizaRegistroRegNomeBCK()
{
    DorvelController::CreateUserAcademia();
    loadRecord(ProtocalCommand::fillTemplate(
        ProtocalCommand::RECUPERA_ATLETA_NOME, {{u"USER_ID"_s, TarnServicesAPI::sessionId},
                                                {u"ACADEMIA_ID"_s, DorvelController::academiaInfo->id},
                                                {u"NOME_ATLETA"_s, m_ifNome->text()}}));
}

void PanelAtletaAcademiaController::onButtonLocalizaRegistroRegNome()
{
    showPanel(PanelType::PanelListaAlunosLocalizar);
}

void PanelAtletaAcademiaController::onButtonAddClicked()
{
    DorvelController::CreateUserAcademia();
    UserInfo &user = *DorvelController::userInfo;
    user.id = u"0"_s;
    // The record still holds the athlete shown before; his password must not become the new
    // athlete's. The academy may type a first password instead.
    user.senha.clear();
    // Nor his face: the new athlete has no photo until one is taken.
    user.photo.clear();
    m_fotoAtleta->setImage(m_defaultPhoto);
    m_ifRegZenta->setText(u"0"_s);
    m_ifCpfNumero->setText(QString());
    m_ifDTNascto->setText(QString());
    m_ifNome->setText(QString());
    m_ifAnuidade->setText(QString());
    m_ifGrau->setText(u"10"_s + u" Gub"_s);
    m_ifFaixa->setText(u"Branca"_s);
    m_ifCarencia->setText(QString());
    m_ifAcademia->setText(user.academia);
    m_ifEMail->setText(QString());
    m_ifCelPhone->setText(QString());
    m_ifPeso->setText(QString());
    m_ifSenha->setText(QString());
    m_ifSenha->setInteractable(true);
}

void PanelAtletaAcademiaController::onButtonSalvarAtletaClicked()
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
        {m_ifCpfNumero, &UserInfo::numeroCPF, u"O CPF é obrigatório para salvar seu registro.."_s},
        {m_ifDTNascto, &UserInfo::dtNascto,
         u"O Data Nascimento é obrigatório para salvar seu registro.."_s},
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
    if (PanelAtletaController::weightValue(user.peso) < 10) {
        showMessage(u"O Peso é obrigatório para salvar seu registro e deve ser no mínimo 10 Kg.."_s);
        return;
    }
    user.sexo = m_tgMasc->isOn() ? u"0"_s : u"1"_s;
    if (user.id == u"0"_s)
        user.senha = m_ifSenha->text();
    salvarUsuario();
}

void PanelAtletaAcademiaController::salvarUsuario()
{
    TarnServicesAPI *api = TarnServicesAPI::GetAPI();
    if (!api) {
        qCWarning(lcAcademy) << "no transport: athlete not saved";
        return;
    }
    const UserInfo &user = *DorvelController::userInfo;
    DebugLog::addSecret(user.senha);
    ProtocalCommand::clearCommand();
    ProtocalCommand::setCommand(u"ACTION"_s, u"USER_UPDATE"_s);
    ProtocalCommand::setCommand(u"SESSION_ID"_s, TarnServicesAPI::sessionId);
    ProtocalCommand::setCommand(u"USER_ID"_s, TarnServicesAPI::sessionId);
    ProtocalCommand::setCommand(u"ATLETA_ID"_s, user.id);
    ProtocalCommand::setCommand(u"CPF_NUMERO"_s, user.numeroCPF);
    ProtocalCommand::setCommand(u"DT_NASCTO"_s, user.dtNascto);
    ProtocalCommand::setCommand(u"NOME"_s, user.nomeCompleto);
    ProtocalCommand::setCommand(u"E_MAIL"_s, user.email);
    ProtocalCommand::setCommand(u"N_CELULAR"_s, user.foneNumber);
    ProtocalCommand::setCommand(u"PESO"_s, user.peso);
    ProtocalCommand::setCommand(u"SEXO"_s, user.sexo);
    ProtocalCommand::setCommand(u"ACADEMIA_ID"_s, DorvelController::academiaInfo->id);
    ProtocalCommand::setCommand(u"SENHA"_s, user.senha);
    const QString query = ProtocalCommand::getCommand(true);
    PanelLoadingController::Show();
    api->Get(query, [this](const QString &response) { onUpdateReply(response); }, this);
}

void PanelAtletaAcademiaController::onUpdateReply(const QString &response)
{
    PanelLoadingController::Hide();
    qCInfo(lcAcademy).noquote() << u"Response: "_s + DebugLog::redact(response);
    QueryStringParser::Init(response);
    if (!QueryStringParser::GetString(u"STATUS"_s).contains(u"SUCCESS"_s)) {
        showMessage(u"Não foi possivel gravar as informações no sistema,\n"_s
                    + QueryStringParser::GetString(u"ERROR"_s) + u"."_s);
        return;
    }
    UserInfo &user = *DorvelController::userInfo;
    // A reply without the identifiers leaves those the record has: an empty identifier would cut
    // the record off from the server's list.
    const QString id = QueryStringParser::GetString(u"USER_ID"_s);
    const QString reg = QueryStringParser::GetString(u"USER_REG"_s);
    if (!id.isEmpty())
        user.id = id;
    if (!reg.isEmpty())
        user.regZENTA = reg;
    if (id.isEmpty() || reg.isEmpty())
        qCWarning(lcAcademy) << "save answered without USER_ID or USER_REG; the record keeps its own";
    m_ifRegZenta->setText(user.regZENTA);
    if (user.id != u"0"_s)
        m_ifSenha->setInteractable(false);
    showMessage(u"Dados gravados com sucesso no sistema."_s);
}

void PanelAtletaAcademiaController::onButtonBackClicked()
{
    showPanel(PanelType::PanelAcademia);
}

void PanelAtletaAcademiaController::onButtonCapturarFotoClicked()
{
    showPanel(PanelType::PanelCapturePhoto);
}

void PanelAtletaAcademiaController::onButtonDetalhesClicked()
{
    showPanel(PanelType::PanelSubMenuAtleta);
}
