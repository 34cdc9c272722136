// SPDX-License-Identifier: MIT
#include "PanelListaAlunosLocalizarCtrl.h"

#include "AcademiaInfo.h"
#include "AcademyLog.h"
#include "ButtonEventPlace.h"
#include "DebugLog.h"
#include "DorvelController.h"
#include "MessageDialogCreator.h"
#include "PlatformConfig.h"
#include "ProtocalCommand.h"
#include "QueryStringParser.h"
#include "ServerRequest.h"
#include "Widgets.h"

using namespace Qt::StringLiterals;

PanelListaAlunosLocalizarCtrl::PanelListaAlunosLocalizarCtrl(QObject *parent)
    : PanelController(parent)
{
    m_buttonBack->setText(u"Voltar"_s);
    m_buttonCarregar->setText(u"Buscar"_s);
    m_ifRegZENTA->setPlaceholder(u"Registro (% para qualquer)"_s);
    m_ifNomeAtleta->setPlaceholder(u"Nome (% para qualquer)"_s);

    m_buttonContainer->setRowTemplate(
        [this](QObject *container) { return new ButtonEventPlace(this, container); });
    connect(m_buttonBack, &Button::clicked, this,
            &PanelListaAlunosLocalizarCtrl::onButtonBackClicked);
    connect(m_buttonCarregar, &Button::clicked, this,
            &PanelListaAlunosLocalizarCtrl::onButtonCarregarClicked);
}

ButtonEventPlace *PanelListaAlunosLocalizarCtrl::row(int index) const
{
    return qobject_cast<ButtonEventPlace *>(m_buttonContainer->row(index));
}

void PanelListaAlunosLocalizarCtrl::onButtonBackClicked()
{
    showPanel(PanelType::PanelAcademiaAtleta);
}

void PanelListaAlunosLocalizarCtrl::onButtonCarregarClicked()
{
    const ServerRequest request(lcAcademy(), "no transport: athlete search not sent");
    if (!request)
        return;
    DorvelController::CreateUserAcademia();
    ServerRequest::startCommand(u"GET_LISTA_ALUNO_NOME"_s);
    ProtocalCommand::setCommand(u"REG_ZENTA"_s, QString(m_ifRegZENTA->text()).replace(u'%', u'$'));
    ProtocalCommand::setCommand(u"NOME_ATLETA"_s,
                                QString(m_ifNomeAtleta->text()).replace(u'%', u'$'));
    ProtocalCommand::setCommand(u"ACA_ID"_s, DorvelController::academiaInfo->id);
    const QString query = ProtocalCommand::getCommand(true);
    request.get(
        query, this, [this](bool found) { onSearchReply(found); }, ServerRequest::Busy::Shown);
}

void PanelListaAlunosLocalizarCtrl::onSearchReply(bool found)
{
    if (!found) {
        MessageDialogCreator::ShowMessageDialog(
            PlatformConfig::applicationName, QueryStringParser::GetString(u"MSG_ERROR"_s), u"OK"_s);
        return;
    }
    const QString msgUser = QueryStringParser::GetString(u"MSG_USER"_s);
    if (!msgUser.isEmpty())
        MessageDialogCreator::ShowMessageDialog(PlatformConfig::applicationName, msgUser, u"Ok"_s);

    const QStringList pieces
        = ProtocalCommand::getListGeneric(u"*"_s, QueryStringParser::GetString(u"LISTA_ALUNOS"_s));
    m_buttonContainer->clear();
    // The text after the last "*" is not a row.
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        const QStringList parts = ProtocalCommand::getListGeneric(u"-"_s, pieces.at(i));
        if (parts.size() < 2) {
            // Without its "-" a piece has no name to show: nothing the academy could pick.
            qCWarning(lcAcademy) << "search row without a name skipped:" << pieces.at(i);
            continue;
        }
        auto *place = qobject_cast<ButtonEventPlace *>(m_buttonContainer->clone());
        if (!place)
            continue;
        place->registrationEventPlace.id = parts.at(0);
        place->registrationEventPlace.name = parts.at(1);
        place->label()->setText(parts.at(1));
    }
}
