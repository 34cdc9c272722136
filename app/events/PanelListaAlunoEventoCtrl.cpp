// SPDX-License-Identifier: MIT
#include "PanelListaAlunoEventoCtrl.h"

#include "DebugLog.h"
#include "DorvelController.h"
#include "EventsLog.h"
#include "LoginInfo.h"
#include "MessageDialogCreator.h"
#include "PanelsController.h"
#include "PlatformConfig.h"
#include "PrefData.h"
#include "ProtocalCommand.h"
#include "QueryStringParser.h"
#include "ServerRequest.h"
#include "UserInfo.h"
#include "Widgets.h"

using namespace Qt::StringLiterals;

PanelListaAlunoEventoCtrl::PanelListaAlunoEventoCtrl(QObject *parent)
    : PanelController(parent)
    , prefTextlist([](QObject *rowParent) -> QObject * { return new PrefData(rowParent); })
{
    m_buttonGraduacao->setText(u"Graduações"_s);
    m_buttonRanking->setText(u"Eventos"_s);
    m_ifRegZENTA->setInteractable(false);
    m_ifNomeAtleta->setInteractable(false);
    m_buttonBack->setText(u"Voltar"_s);

    m_ifAnoSelecao->setMaxLength(4);
    m_ifAnoSelecao->setPlaceholder(u"AAAA"_s);
    m_buttonContainer->setRowTemplate(prefTextlist);
    connect(m_buttonRanking, &Button::clicked, this,
            &PanelListaAlunoEventoCtrl::onButtonCarregarEvento);
    connect(m_buttonGraduacao, &Button::clicked, this,
            &PanelListaAlunoEventoCtrl::onButtonCarregarGraduacao);
    connect(m_buttonBack, &Button::clicked, this, &PanelListaAlunoEventoCtrl::onButtonBackClicked);
}

void PanelListaAlunoEventoCtrl::onShown()
{
    DorvelController::CreateUserAcademia();
    const UserInfo &user = *DorvelController::userInfo;
    m_ifRegZENTA->setText(user.regZENTA);
    m_ifNomeAtleta->setText(user.nomeCompleto);
    m_ifAnoSelecao->setText(QString::number(today().year()));
}

void PanelListaAlunoEventoCtrl::onButtonCarregarEvento()
{
    onButtonCarregarClicked(u"EVENTO"_s);
}

void PanelListaAlunoEventoCtrl::onButtonCarregarGraduacao()
{
    onButtonCarregarClicked(u"GRADUACAO"_s);
}

void PanelListaAlunoEventoCtrl::onButtonCarregarClicked(const QString &comando)
{
    const ServerRequest request(lcEvents(), "no transport: the history is not fetched");
    if (!request)
        return;
    DorvelController::CreateUserAcademia();
    ServerRequest::startCommand(u"GET_LISTA_ALUNO_EVENTO_GRADUACAO"_s);
    ProtocalCommand::setCommand(u"FILIADO_ID"_s, DorvelController::userInfo->id);
    ProtocalCommand::setCommand(u"ANO_SELECAO"_s, m_ifAnoSelecao->text());
    ProtocalCommand::setCommand(u"COMANDO"_s, comando);
    request.get(
        ProtocalCommand::getCommand(true), this, [this](bool found) { onListReply(found); },
        ServerRequest::Busy::Shown);
}

void PanelListaAlunoEventoCtrl::onListReply(bool found)
{
    if (!found) {
        MessageDialogCreator::ShowMessageDialog(
            PlatformConfig::applicationName, QueryStringParser::GetString(u"MSG_ERROR"_s), u"OK"_s);
        return;
    }
    const QString message = QueryStringParser::GetString(u"MSG_USER"_s);
    if (!message.isEmpty())
        MessageDialogCreator::ShowMessageDialog(PlatformConfig::applicationName, message, u"Ok"_s);

    const QStringList pieces
        = ProtocalCommand::getListGeneric(u"*"_s, QueryStringParser::GetString(u"LISTA_DADOS"_s));
    m_buttonContainer->clear();
    // The piece after the last "*" is not a row: an unterminated last row is not the list's.
    for (qsizetype i = 0; i + 1 < pieces.size(); ++i) {
        if (auto *row = qobject_cast<PrefData *>(m_buttonContainer->clone()))
            row->fill(pieces.at(i).split(u'-'));
    }
}

void PanelListaAlunoEventoCtrl::onButtonDetalhesClicked()
{
    showPanel(PanelType::PanelSubMenuAtleta);
}

void PanelListaAlunoEventoCtrl::onButtonBackClicked()
{
    LoginInfo::loadData();
    showPanel(LoginInfo::loginInfo.tipo == u"TIPO_ACADEMIA"_s ? PanelType::PanelAcademiaAtleta
                                                              : PanelType::PanelAtleta);
}
