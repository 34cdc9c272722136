// SPDX-License-Identifier: MIT
#include "PanelAtletaAcademiaController.h"

#include "AcademiaInfo.h"
#include "AcademyLog.h"
#include "AthleteRecords.h"
#include "DebugLog.h"
#include "DorvelController.h"
#include "ProtocalCommand.h"
#include "QueryStringParser.h"
#include "ServerRequest.h"
#include "TarnServicesAPI.h"
#include "UserInfo.h"
#include "Widgets.h"

#include <QPainter>
#include <QPainterPath>

using namespace Qt::StringLiterals;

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
    , m_record(this)
    , m_defaultPhoto(paintDefaultPhoto())
{
    m_buttonBack->setText(u"Voltar"_s);
    m_buttonSalvarAtleta->setText(u"Salvar atleta"_s);
    m_buttonCapturarFoto->setText(u"Foto"_s);
    m_buttonProximoAtleta->setText(u"Próximo"_s);
    m_buttonAnteriorAtleta->setText(u"Anterior"_s);
    m_buttonUltimoAtleta->setText(u"Último"_s);
    m_buttonPrimeiroAtleta->setText(u"Primeiro"_s);
    m_buttonLocalizaAtletaNome->setText(u"Buscar"_s);
    m_buttonLocalizaAtletaRegZenta->setText(u"Buscar"_s);
    m_buttonListaAtletas->setText(u"Lista de atletas"_s);
    m_buttonAdd->setText(u"Novo atleta"_s);
    m_buttonDetalhes->setText(u"Detalhes"_s);

    // The registration number is typed here for a search; the name serves one too.
    m_record.ifRegZenta->setInteractable(true);
    m_record.ifRegZenta->setPlaceholder(u"Registro"_s);
    m_record.ifNome->setPlaceholder(u"Nome completo"_s);
    m_record.ifEMail->setPlaceholder(u"email@exemplo.com"_s);

    using C = PanelAtletaAcademiaController;
    connect(m_buttonBack, &Button::clicked, this, &C::onButtonBackClicked);
    connect(m_buttonSalvarAtleta, &Button::clicked, this, &C::onButtonSalvarAtletaClicked);
    connect(m_buttonCapturarFoto, &Button::clicked, this, &C::onButtonCapturarFotoClicked);
    connect(m_buttonProximoAtleta, &Button::clicked, this, &C::onButtonProximoAtletaClicked);
    connect(m_buttonAnteriorAtleta, &Button::clicked, this, &C::onButtonAnteriorAtletaClicked);
    connect(m_buttonUltimoAtleta, &Button::clicked, this, &C::onButtonUltimoAtletaClicked);
    connect(m_buttonPrimeiroAtleta, &Button::clicked, this, &C::onButtonPrimeiroAtletaClicked);
    // The name typed finds one athlete at once; the list shows every one that matches.
    connect(m_buttonLocalizaAtletaNome, &Button::clicked, this,
            &C::onButtonLocalizaRegistroRegNomeBCK);
    connect(m_buttonListaAtletas, &Button::clicked, this, &C::onButtonLocalizaRegistroRegNome);
    connect(m_buttonLocalizaAtletaRegZenta, &Button::clicked, this,
            &C::oButtonLocalizaRegistroRegZENTAClicked);
    connect(m_buttonAdd, &Button::clicked, this, &C::onButtonAddClicked);
    connect(m_buttonDetalhes, &Button::clicked, this, &C::onButtonDetalhesClicked);
}

void PanelAtletaAcademiaController::onShown()
{
    showRecord();
}

void PanelAtletaAcademiaController::showRecord()
{
    DorvelController::CreateUserAcademia();
    const UserInfo &user = *DorvelController::userInfo;
    m_record.showRecord(user);
    // A password is typed here only for a new athlete; a saved one keeps his own.
    m_record.ifSenha->setInteractable(user.id == u"0"_s);
    // Never the photo of the athlete shown before: the panel moves from one athlete to another.
    const QImage photo = AthleteRecordFields::photoOf(user);
    m_record.fotoAtleta->setImage(photo.isNull() ? m_defaultPhoto : photo);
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
    loadRecord(ServerRequest::query(ProtocalCommand::RECUPERA_ATLETA_ZENTA,
                                    {{u"ACADEMIA_ID"_s, DorvelController::academiaInfo->id},
                                     {u"REG_ZENTA"_s, m_record.ifRegZenta->text()}}));
}

void PanelAtletaAcademiaController::onButtonLocalizaRegistroRegNomeBCK()
{
    DorvelController::CreateUserAcademia();
    loadRecord(ServerRequest::query(ProtocalCommand::RECUPERA_ATLETA_NOME,
                                    {{u"ACADEMIA_ID"_s, DorvelController::academiaInfo->id},
                                     {u"NOME_ATLETA"_s, m_record.ifNome->text()}}));
}

void PanelAtletaAcademiaController::onButtonLocalizaRegistroRegNome()
{
    showPanel(PanelType::PanelListaAlunosLocalizar);
}

void PanelAtletaAcademiaController::onButtonAddClicked()
{
    DorvelController::CreateUserAcademia();
    const UserInfo &shown = *DorvelController::userInfo;
    // A record of its own, not the one shown before with some fields emptied: whatever was left
    // (his registration number, belt, annuity, type, photo, password) would come back on screen
    // after a visit to another panel, and go out as the new athlete's.
    auto fresh = std::make_shared<UserInfo>();
    fresh->id = u"0"_s;
    fresh->regZENTA = u"0"_s;
    fresh->grau = u"10"_s; // the white belt: 10 Gub
    fresh->corFaixa = u"Branca"_s;
    // The academy's, not the person's: the new athlete joins the same academy and state.
    fresh->academia = shown.academia;
    fresh->estadoId = shown.estadoId;
    // The toggles stay as they are until the academy changes them.
    fresh->sexo = m_record.tgMasc->isOn() ? u"0"_s : u"1"_s;
    DorvelController::userInfo = std::move(fresh);
    showRecord();
}

void PanelAtletaAcademiaController::onButtonSalvarAtletaClicked()
{
    DorvelController::CreateUserAcademia();
    UserInfo &user = *DorvelController::userInfo;
    const QString refusal = m_record.writeChecked(
        user,
        {
            .cpf = u"O CPF é obrigatório para salvar seu registro.."_s,
            .dtNascto = u"O Data Nascimento é obrigatório para salvar seu registro.."_s,
            .nome = u"O Nome é obrigatório para salvar seu registro.."_s,
            .email = u"O E-Mail é obrigatório para salvar seu registro.."_s,
            .celular = u"O Número do Celular é obrigatório para salvar seu registro.."_s,
            .peso = u"O Peso é obrigatório para salvar seu registro.."_s,
            .cpfInvalid = u"O CPF é obrigatório para salvar seu registro e deve ser válido.."_s,
            .dtNasctoInvalid = u"O Data Nascimento é obrigatório para salvar seu registro e deve "
                               u"ser uma data válida (DD/MM/AAAA).."_s,
            .emailInvalid = u"O E-Mail é obrigatório para salvar seu registro e deve ter a forma "
                            u"nome@dominio.."_s,
            .celularInvalid = u"O Número do Celular é obrigatório para salvar seu registro e deve "
                              u"ter DDD e 9 dígitos.."_s,
        });
    if (!refusal.isNull()) {
        showMessage(refusal);
        return;
    }
    if (user.id == u"0"_s)
        user.senha = m_record.ifSenha->text();
    salvarUsuario();
}

void PanelAtletaAcademiaController::salvarUsuario()
{
    const ServerRequest request(lcAcademy(), "no transport: athlete not saved");
    if (!request)
        return;
    const UserInfo &user = *DorvelController::userInfo;
    DebugLog::addSecret(user.senha);
    ServerRequest::startCommand(u"USER_UPDATE"_s);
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
    request.get(
        query, this, [this](bool saved) { onUpdateReply(saved); }, ServerRequest::Busy::Shown);
}

void PanelAtletaAcademiaController::onUpdateReply(bool saved)
{
    if (!saved) {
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
        qCWarning(lcAcademy)
            << "save answered without USER_ID or USER_REG; the record keeps its own";
    m_record.ifRegZenta->setText(user.regZENTA);
    if (user.id != u"0"_s)
        m_record.ifSenha->setInteractable(false);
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
