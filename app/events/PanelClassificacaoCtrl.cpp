// SPDX-License-Identifier: MIT
#include "PanelClassificacaoCtrl.h"

#include "AgeCategory.h"
#include "AnnuityStatus.h"
#include "AppInfo.h"
#include "DebugLog.h"
#include "EventsLog.h"
#include "MessageDialogCreator.h"
#include "PanelsController.h"
#include "PlatformConfig.h"
#include "ProtocalCommand.h"
#include "QueryStringParser.h"
#include "ServerReply.h"
#include "ServerRequest.h"
#include "Widgets.h"

#include <QImage>

using namespace Qt::StringLiterals;

namespace {
// The desk's dialogs carry the display name; the server's MSG_USER gets "Ok", everything else
// "OK".
void showDialog(const QString &message, const QString &button = u"OK"_s)
{
    MessageDialogCreator::ShowMessageDialog(PlatformConfig::applicationName, message, button);
}

// A server message on success, when there is one.
void showUserMessage()
{
    const QString message = QueryStringParser::GetString(u"MSG_USER"_s);
    if (!message.isEmpty())
        showDialog(message, u"Ok"_s);
}

} // namespace

PanelClassificacaoCtrl::PanelClassificacaoCtrl(QObject *parent)
    : PanelController(parent)
{
    m_dtNascto->setInteractable(false);
    m_buttonLocalizar->setText(u"Localizar"_s);
    m_buttonPesoOK->setText(u"Registrar pesagem"_s);
    m_buttonClassificacao->setText(u"Classificar"_s);
    m_buttonInscreverFiliado->setText(u"Inscrever"_s);
    m_buttonBack->setText(u"Voltar"_s);
    m_buttonLerCarteirinha->setText(u"Ler carteirinha"_s);

    m_idAtleta->setPlaceholder(u"Registro do filiado (ex.: ZQ1007)"_s);
    m_peso->setPlaceholder(u"kg"_s);
    // The modality identifiers are the federation's; the classification identifier is what the
    // athlete's event history shows.
    m_ddSexo->setOptions({u"Masculino"_s, u"Feminino"_s});
    m_ddModalidade->setOptions(
        {u"1-Kyorugui"_s, u"2-Poomsae"_s, u"3-Poomsae Freestyle"_s, u"4-Kyopa"_s});
    m_ddClassificacao->setOptions({u"Ouro-1º lugar"_s, u"Prata-2º lugar"_s, u"Bronze-3º lugar"_s,
                                   u"Participação-sem pódio"_s});

    connect(m_buttonLocalizar, &Button::clicked, this,
            &PanelClassificacaoCtrl::onButtonLocalizarClicked);
    connect(m_buttonPesoOK, &Button::clicked, this, &PanelClassificacaoCtrl::onButtonPesoOKClicked);
    connect(m_buttonClassificacao, &Button::clicked, this,
            &PanelClassificacaoCtrl::onButtonClassificacaoClicked);
    connect(m_buttonInscreverFiliado, &Button::clicked, this,
            &PanelClassificacaoCtrl::onButtonInscreverFiliadoClicked);
    connect(m_buttonBack, &Button::clicked, this, &PanelClassificacaoCtrl::OnButtonBackClicked);
    connect(m_buttonLerCarteirinha, &Button::clicked, this,
            &PanelClassificacaoCtrl::onButtonLerCarteirinhaClicked);
}

QStringList PanelClassificacaoCtrl::preencheListaCategoria()
{
    return AgeCategory::names();
}

QStringList PanelClassificacaoCtrl::preencheListaPeso()
{
    return {u"até"_s, u"acima"_s};
}

void PanelClassificacaoCtrl::onShown()
{
    // Every panel of the main scene is built when the scene starts, long before a referee logs
    // in; the set-up waits for the panel's first showing, so the event list is asked for with
    // the referee's session.
    if (!m_setUpDone) {
        m_setUpDone = true;
        setUp();
    } else if (!m_eventListLoaded && !m_eventListPending) {
        // The list is asked for once; if that answer never came or was refused, coming back to
        // the desk asks again instead of leaving the referee without events.
        getListaEventos();
    }
}

void PanelClassificacaoCtrl::setUp()
{
    m_ddListaCategoria->setOptions({});
    m_ddListaCategoria->setOptions(preencheListaCategoria());
    m_ddPeso->setOptions({});
    m_ddPeso->setOptions(preencheListaPeso());
    restoreChoices();
    getListaEventos();
}

QString PanelClassificacaoCtrl::optionIdentifier(const QString &option)
{
    const qsizetype dash = option.indexOf(u'-');
    return dash < 0 ? option : option.left(dash);
}

QString PanelClassificacaoCtrl::weightText() const
{
    return m_ddPeso->currentText() + u' ' + m_peso->text() + u" kg"_s;
}

void PanelClassificacaoCtrl::getListaEventos()
{
    m_ddEvento->setOptions({});
    const ServerRequest request(lcEvents(), "no transport: the event list is not fetched");
    if (!request)
        return;
    ServerRequest::startCommand(u"GET_LISTA_EVENTOS_DATA"_s);
    m_eventListPending = true;
    request.get(ProtocalCommand::getCommand(true), this, [this](bool listed) {
        m_eventListPending = false;
        onEventListReply(listed);
    });
}

void PanelClassificacaoCtrl::onEventListReply(bool listed)
{
    if (!listed) {
        showDialog(QueryStringParser::GetString(u"MSG_ERROR"_s));
        return;
    }
    m_eventListLoaded = true;
    showUserMessage();
    // Every piece, the empty one after the last "*" too: the list is the server's, as it came.
    m_ddEvento->setOptions(
        ProtocalCommand::getListGeneric(u"*"_s, QueryStringParser::GetString(u"LISTA_EVENTO"_s)));
    restoreChoices();
}

void PanelClassificacaoCtrl::onButtonLocalizarClicked()
{
    preenchePanelDados(u"0-"_s + m_idAtleta->text());
}

void PanelClassificacaoCtrl::preenchePanelDados(const QString &data)
{
    const QString athleteId = data.split(u'-').value(1);
    const ServerRequest request(lcEvents(), "no transport: the athlete is not loaded");
    if (!request)
        return;
    const QString query = ServerRequest::query(ProtocalCommand::ACADEMIA_ATLETA,
                                               {{u"ACADEMIA_ID"_s, u"0"_s},
                                                {u"TIPO"_s, u"ATUAL_REG_ZENTA"_s},
                                                {u"ATLETA_ID"_s, athleteId},
                                                {u"ESTADO"_s, u"0"_s}});
    request.get(
        query, this, [this](bool found) { onAthleteReply(found); }, ServerRequest::Busy::Shown);
}

void PanelClassificacaoCtrl::onAthleteReply(bool found)
{
    if (!found) {
        MessageDialogCreator::ShowMessageDialog(
            AppInfo::appName,
            u"Não foi possivel localizar Atletas nesta academia,\n"_s
                + QueryStringParser::GetString(u"ERROR"_s) + u"."_s,
            u"Ok"_s);
        return;
    }
    const QString filiado = QueryStringParser::GetString(u"FILIADO"_s);
    qCDebug(lcEvents).noquote() << u"FILIADO: "_s
            + ServerReply::forDebugLog(u"FILIADO="_s + filiado);
    QString error;
    auto record = UserInfo::UserInfoFromJSON(filiado, &error);
    if (!record) {
        // A success without a readable athlete is no athlete: the panel stays as it was.
        qCWarning(lcEvents) << "athlete record unreadable:" << error;
        MessageDialogCreator::ShowMessageDialog(
            AppInfo::appName,
            u"Não foi possivel localizar Atletas nesta academia,\n"_s + error + u"."_s, u"Ok"_s);
        return;
    }
    m_atleta = std::move(*record);
    fillFromRecord(*m_atleta);
}

void PanelClassificacaoCtrl::fillFromRecord(const UserInfo &record)
{
    m_nomeUsuario->setText(record.nomeCompleto);
    m_academia->setText(record.academia);
    // "2025 (em dia)" rather than the record's code "ANU2025".
    m_anuidade->setText(AnnuityStatus::readableText(record.anuidade, today().year()));
    m_dtNascto->setText(record.dtNascto);
    if (const auto category = AgeCategory::indexForBirthDate(record.dtNascto, today()))
        m_ddListaCategoria->setIndex(*category);
    if (!record.peso.isEmpty())
        m_peso->setText(record.peso);
    bool ok = false;
    const int sexo = record.sexo.trimmed().toInt(&ok, 10);
    if (ok)
        m_ddSexo->setIndex(sexo);
    if (!record.photo.isEmpty()) {
        const QImage photo = QImage::fromData(record.GetPhotoBytes());
        if (photo.isNull()) {
            qCWarning(lcEvents) << "the athlete's photo does not decode; the old one stays";
        } else {
            m_fotoAtleta->setImage(photo);
        }
    }
}

void PanelClassificacaoCtrl::clearCard()
{
    m_nomeUsuario->setText(QString());
    m_academia->setText(QString());
    m_anuidade->setText(QString());
    m_dtNascto->setText(QString());
    m_fotoAtleta->clear();
}

void PanelClassificacaoCtrl::OnButtonBackClicked()
{
    if (auto *panels = PanelsController::GetPanelsController())
        panels->ShowPanel(PanelType::PanelAtleta, true);
}
