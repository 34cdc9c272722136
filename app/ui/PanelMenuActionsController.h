// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "ListContainer.h"
#include "ListOfTop10Events.h"
#include "ModelProperty.h"
#include "PanelController.h"
#include "RotateObject.h"
#include "TextLabel.h"

// The menu: the way to the login and the federation's top-10 events, fetched each time the menu
// is shown; pressing an event opens its page in the device's browser.
class PanelMenuActionsController : public PanelController
{
    Q_OBJECT
    DORVEL_MODEL(Button, buttonAccessPanelLogin)
    DORVEL_MODEL(ListContainer, scrollViewContent)
    DORVEL_MODEL(RotateObject, spinner)
    DORVEL_MODEL(TextLabel, txEventsLoading)
    DORVEL_MODEL(Button, buttonEventoMusical)
    DORVEL_MODEL(Button, buttonTocarEvento)
    DORVEL_MODEL(TextLabel, txUsuarioLogado)
    DORVEL_MODEL(Button, buttonSair)
public:
    // The container's fixed buttons, "ButtonEventPlace_0" to "ButtonEventPlace_9".
    static constexpr int kEventButtons = 10;
    static inline const QString kEventButtonPrefix = QStringLiteral("ButtonEventPlace_");
    // The federation's state, sent with GET_TOP_10_EVENTS.
    static inline const QString kState = QStringLiteral("ZQ");
    // The music event views the menu opens (PanelsController::ShowView); each entry shows only
    // when the scene has its view.
    static inline const QString kViewCreateEvent = QStringLiteral("PanelCreateEvent");
    static inline const QString kViewUseCreateEvent = QStringLiteral("PanelUseCreateEvent");

    explicit PanelMenuActionsController(QObject *parent = nullptr);

    static inline const QString kNoBrowserText = QStringLiteral(
        "Não foi possível abrir a página do evento.\nVerifique se há um navegador instalado neste "
        "aparelho.");
    static inline const QString kLoggedInText = QStringLiteral("Conectado como %1");
    static inline const QString kLogOutQuestion = QStringLiteral(
        "Sair da conta neste aparelho?\nManter o login salvo para a próxima entrada, ou apagá-lo?");

    // The last list received.
    ListOfTop10Events listOfTop10Events;

    Q_INVOKABLE void onBottunAccessPanelClicked();
    Q_INVOKABLE void OnButtonEventClicked(int index);
    Q_INVOKABLE void onButtonEventoMusicalClicked();
    Q_INVOKABLE void onButtonTocarEventoClicked();
    // Asks whether the saved login goes too, then logs out (DorvelController::logOut).
    Q_INVOKABLE void onButtonSairClicked();
    void RefreshEventList();
    // The label "Text" of event button `index`, for the view; null outside the buttons.
    Q_INVOKABLE TextLabel *eventLabel(int index) const;

protected:
    void onShown() override;

private:
    void requestTop10Events();
    void onTop10Reply();
    void setLoading(bool loading);
    void showMusicEntries();
    void showSessionLogin();
};
