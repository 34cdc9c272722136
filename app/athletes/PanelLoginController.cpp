// SPDX-License-Identifier: MIT
#include "PanelLoginController.h"

#include "AcademiaInfo.h"
#include "AppInfo.h"
#include "AthletesLog.h"
#include "DebugLog.h"
#include "DorvelController.h"
#include "LoginInfo.h"
#include "MessageDialogCreator.h"
#include "PanelsController.h"
#include "ProtocalCommand.h"
#include "QueryStringParser.h"
#include "ServerRequest.h"
#include "UserInfo.h"
#include "Widgets.h"

using namespace Qt::StringLiterals;

PanelLoginController::PanelLoginController(QObject *parent)
    : PanelController(parent)
{
    m_buttonBack->setText(u"Voltar"_s);
    m_buttonLoginAtleta->setText(u"Entrar como atleta"_s);
    m_buttonLoginAcademia->setText(u"Entrar como academia"_s);
    m_buttonControleJoyStick->setText(u"Carteirinha do atleta"_s);
    m_buttonPlacarLuta->setText(u"Placar de luta"_s);

    m_ifLogin->setPlaceholder(u"Registro, CPF ou CNPJ"_s);
    m_ifPassWord->setPlaceholder(u"Senha"_s);
    m_ifPassWord->setPassword(true);

    connect(m_buttonBack, &Button::clicked, this, &PanelLoginController::onButtonBackClicked);
    connect(m_buttonLoginAtleta, &Button::clicked, this,
            &PanelLoginController::onButtonLoginAtletaClicked);
    connect(m_buttonLoginAcademia, &Button::clicked, this,
            &PanelLoginController::onButtonLoginAcademiaClicked);
    connect(m_buttonControleJoyStick, &Button::clicked, this,
            &PanelLoginController::onButtonControleJoyStickClicked);
    connect(m_buttonPlacarLuta, &Button::clicked, this,
            &PanelLoginController::onButtonPlacarLutaClicked);
    m_buttonLoginAtleta->setInteractable(false);
    m_buttonLoginAcademia->setInteractable(false);
}

void PanelLoginController::start()
{
    LoginInfo::loadData();
    DebugLog::addSecret(LoginInfo::loginInfo.senha);
    m_ifLogin->setText(LoginInfo::loginInfo.login);
    m_ifPassWord->setText(LoginInfo::loginInfo.senha);
}

void PanelLoginController::fixedUpdate(double)
{
    const bool enabled
        = !m_ifLogin->text().trimmed().isEmpty() && !m_ifPassWord->text().trimmed().isEmpty();
    m_buttonLoginAtleta->setInteractable(enabled);
    m_buttonLoginAcademia->setInteractable(enabled);
}

void PanelLoginController::onButtonLoginAtletaClicked()
{
    onGenericEventClicked(TIPO_ATLETA);
}

void PanelLoginController::onButtonLoginAcademiaClicked()
{
    onGenericEventClicked(TIPO_ACADEMIA);
}

void PanelLoginController::onButtonControleJoyStickClicked()
{
    onGenericEventClicked(TIPO_CARTAO);
}

void PanelLoginController::onButtonBackClicked()
{
    showPanel(PanelType::PanelMenuActions);
}

void PanelLoginController::onButtonPlacarLutaClicked()
{
    showPanel(PanelType::PanelCompeticao);
}

void PanelLoginController::onSubmit()
{
    const QString last = LoginInfo::loginInfo.tipo;
    Button *button = last == TIPO_ACADEMIA ? m_buttonLoginAcademia
        : last == TIPO_CARTAO              ? m_buttonControleJoyStick
                                           : m_buttonLoginAtleta;
    // The buttons wake at the next fixed tick; Enter right after typing must not wait for it.
    fixedUpdate(0);
    if (button->isInteractable())
        button->click();
}

void PanelLoginController::onGenericEventClicked(const QString &tipo)
{
    // Before the request exists, so neither the transport nor the reply can log it. Not on every
    // key: each prefix would become a secret and mask ordinary words all over the log.
    DebugLog::addSecret(m_ifPassWord->text());
    const ServerRequest request(lcAthletes(), "no transport: login not sent");
    if (!request)
        return;
    const QString query
        = ServerRequest::query(ProtocalCommand::USER_LOGIN,
                               {{u"LOGIN"_s, m_ifLogin->text()},
                                {u"SENHA"_s, m_ifPassWord->text()},
                                {u"TIPO"_s, tipo == TIPO_CARTAO ? TIPO_ATLETA : tipo},
                                {u"ESTADO"_s, u"1"_s}});
    request.get(
        query, this, [this, tipo](bool success) { onLoginReply(tipo, success); },
        ServerRequest::Busy::Shown);
}

namespace {

void showLoginFailure()
{
    MessageDialogCreator::ShowMessageDialog(AppInfo::appName,
                                            u"Não foi possivel Logar no sistema,\n"_s
                                                + QueryStringParser::GetString(u"ERROR"_s) + u"."_s,
                                            u"Ok"_s);
}

} // namespace

void PanelLoginController::onLoginReply(const QString &tipo, bool success)
{
    if (!success) {
        showLoginFailure();
        return;
    }

    // A success without a readable record is no login: an empty record in its place would open
    // a panel on nobody, and the last login would be remembered as good.
    if (tipo == TIPO_ACADEMIA) {
        const QString json = QueryStringParser::GetString(u"ACADEMIA"_s);
        QString error;
        auto record = AcademiaInfo::AcademiaInfoFromJSON(json, &error);
        if (!record) {
            qCWarning(lcAthletes) << "academy record unreadable:" << error;
            showLoginFailure();
            return;
        }
        DorvelController::academiaInfo = std::make_shared<AcademiaInfo>(std::move(*record));
        DorvelController::academiaInfo->cpfCnpjNumero = m_ifLogin->text();
        DorvelController::sessionLogin
            = {tipo, DorvelController::academiaInfo->nomeFantasia, false};
        showPanel(PanelType::PanelAcademia);
    } else {
        const QString json = QueryStringParser::GetString(u"FILIADO"_s);
        QString error;
        auto record = UserInfo::UserInfoFromJSON(json, &error);
        if (!record) {
            qCWarning(lcAthletes) << "athlete record unreadable:" << error;
            showLoginFailure();
            return;
        }
        DorvelController::userInfo = std::make_shared<UserInfo>(std::move(*record));
        DebugLog::addSecret(DorvelController::userInfo->senha);
        const UserInfo &user = *DorvelController::userInfo;
        DorvelController::sessionLogin
            = {tipo, user.nomeCompleto, user.tipoAtleta.toUpper() == u"ARBITRO"_s};
        showPanel(tipo == TIPO_CARTAO ? PanelType::PanelCartaoAtleta : PanelType::PanelAtleta);
    }

    LoginInfo::loginInfo.login = m_ifLogin->text();
    LoginInfo::loginInfo.senha = m_ifPassWord->text();
    LoginInfo::loginInfo.tipo = tipo;
    LoginInfo::saveData();
}
