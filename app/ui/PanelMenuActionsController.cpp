// SPDX-License-Identifier: MIT
#include "PanelMenuActionsController.h"

#include "AppInfo.h"
#include "DebugLog.h"
#include "DeviceServices.h"
#include "DorvelController.h"
#include "MessageDialogCreator.h"
#include "PanelsController.h"
#include "ProtocalCommand.h"
#include "QueryStringParser.h"
#include "RegistrationListEventoManager.h"
#include "ServerRequest.h"
#include "UiLog.h"

using namespace Qt::StringLiterals;

PanelMenuActionsController::PanelMenuActionsController(QObject *parent)
    : PanelController(parent)
{
    m_buttonAccessPanelLogin->setText(u"Entrar"_s);
    m_txEventsLoading->setText(u"Buscando os eventos da federação…"_s);
    m_buttonEventoMusical->setText(u"Criar evento musical"_s);
    m_buttonTocarEvento->setText(u"Tocar evento musical"_s);
    m_buttonSair->setText(u"Sair"_s);

    connect(m_buttonSair, &Button::clicked, this, &PanelMenuActionsController::onButtonSairClicked);
    showSessionLogin();
    m_spinner->setAxisSpeed(QVector3D(0, 0, 270));
    // Off until the menu is shown in a scene that has the music views.
    m_buttonEventoMusical->setVisible(false);
    m_buttonTocarEvento->setVisible(false);
    connect(m_buttonAccessPanelLogin, &Button::clicked, this,
            &PanelMenuActionsController::onBottunAccessPanelClicked);
    connect(m_buttonEventoMusical, &Button::clicked, this,
            &PanelMenuActionsController::onButtonEventoMusicalClicked);
    connect(m_buttonTocarEvento, &Button::clicked, this,
            &PanelMenuActionsController::onButtonTocarEventoClicked);

    // Fixed buttons, laid out by the panel, each with its label "Text".
    for (int i = 0; i < kEventButtons; ++i) {
        auto *button = new Button;
        button->setObjectName(kEventButtonPrefix + QString::number(i));
        auto *label = new TextLabel(u"Evento %1"_s.arg(i + 1), button);
        label->setObjectName(u"Text"_s);
        connect(button, &Button::clicked, this, [this, i] { OnButtonEventClicked(i); });
        m_scrollViewContent->appendRow(button);
    }
    m_scrollViewContent->setVisible(false);
    setLoading(false);
}

void PanelMenuActionsController::onShown()
{
    showMusicEntries();
    showSessionLogin();
    m_scrollViewContent->setVisible(false);
    requestTop10Events();
}

void PanelMenuActionsController::setLoading(bool loading)
{
    m_spinner->setEnabled(loading);
    m_txEventsLoading->setVisible(loading);
}

void PanelMenuActionsController::requestTop10Events()
{
    const ServerRequest request(lcUi(), "no transport: the top-10 events are not fetched");
    if (!request)
        return;
    const QString query
        = ServerRequest::query(ProtocalCommand::GET_TOP_10_EVENTS, {{u"STATE"_s, kState}});
    setLoading(true);
    request.get(query, this, [this](bool) { onTop10Reply(); });
}

void PanelMenuActionsController::onTop10Reply()
{
    setLoading(false);
    // Only a plain SUCCESS fills the list.
    if (QueryStringParser::GetString(u"STATUS"_s) != u"SUCCESS"_s)
        return;
    m_scrollViewContent->setVisible(true);
    const QString data = QueryStringParser::GetString(u"DATA"_s);
    QString error;
    auto list = ListOfTop10Events::FromJSON(u"{\"listOfTop10Events\":"_s + data + u"}"_s, &error);
    if (!list)
        qCWarning(lcUi) << "top-10 events unreadable, shown as none:" << error;
    listOfTop10Events = list.value_or(ListOfTop10Events());
    RefreshEventList();
}

void PanelMenuActionsController::RefreshEventList()
{
    RegistrationListEventoManager::GetInstance().RefreshList();
    const auto &events = listOfTop10Events.listOfTop10Events;
    for (int i = 0; i < m_scrollViewContent->count() && i < events.size(); ++i) {
        // Found by name, as the panel lays them out.
        if (TextLabel *label = eventLabel(i))
            label->setText(events.at(i).buttonLabel);
    }
}

TextLabel *PanelMenuActionsController::eventLabel(int index) const
{
    QObject *button = m_scrollViewContent->findRow(kEventButtonPrefix + QString::number(index));
    return button ? button->findChild<TextLabel *>(u"Text"_s, Qt::FindDirectChildrenOnly) : nullptr;
}

void PanelMenuActionsController::OnButtonEventClicked(int index)
{
    const auto &events = listOfTop10Events.listOfTop10Events;
    if (index < 0 || index >= events.size())
        return;
    // Opened exactly as the federation wrote it: no check, no encoding.
    DeviceServices *device = DeviceServices::instance();
    if (!device || !device->openUrl(u"http://"_s + events.at(index).eventUrl))
        showMessage(kNoBrowserText);
}

void PanelMenuActionsController::showSessionLogin()
{
    const DorvelController::SessionLogin &login = DorvelController::sessionLogin;
    const bool loggedIn = !login.tipo.isEmpty();
    m_txUsuarioLogado->setVisible(loggedIn);
    m_txUsuarioLogado->setText(loggedIn ? kLoggedInText.arg(login.name) : QString());
    m_buttonSair->setVisible(loggedIn);
}

void PanelMenuActionsController::onButtonSairClicked()
{
    // Keeping the saved login is the first answer: it only fills the fields next time, and
    // typing it again at every event is what people complain about.
    MessageDialogCreator::ShowMessageDialog(
        AppInfo::appName, kLogOutQuestion, u"Manter"_s, u"Apagar"_s,
        [] { DorvelController::logOut(false); }, [] { DorvelController::logOut(true); }, true);
}

void PanelMenuActionsController::onBottunAccessPanelClicked()
{
    if (auto *panels = PanelsController::GetPanelsController())
        panels->ShowPanel(PanelType::PanelLogin);
}

void PanelMenuActionsController::showMusicEntries()
{
    const PanelsController *panels = PanelsController::GetPanelsController();
    m_buttonEventoMusical->setVisible(panels && panels->hasView(kViewCreateEvent));
    m_buttonTocarEvento->setVisible(panels && panels->hasView(kViewUseCreateEvent));
}

void PanelMenuActionsController::onButtonEventoMusicalClicked()
{
    if (auto *panels = PanelsController::GetPanelsController())
        panels->ShowView(kViewCreateEvent);
}

void PanelMenuActionsController::onButtonTocarEventoClicked()
{
    if (auto *panels = PanelsController::GetPanelsController())
        panels->ShowView(kViewUseCreateEvent);
}
