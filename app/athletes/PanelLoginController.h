// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "InputField.h"
#include "ModelProperty.h"
#include "PanelController.h"

#include <QString>

// The login: as an athlete, as an academy or as a card holder, all with USER_LOGIN. On success
// the record from the reply becomes current, the login is remembered, and the matching panel
// follows. The fight scoreboard, which needs no login, is reached from here too.
class PanelLoginController : public PanelController
{
    Q_OBJECT
    DORVEL_MODEL(Button, buttonBack)
    DORVEL_MODEL(Button, buttonLoginAtleta)
    DORVEL_MODEL(Button, buttonLoginAcademia)
    DORVEL_MODEL(Button, buttonControleJoyStick)
    DORVEL_MODEL(Button, buttonPlacarLuta)
    DORVEL_MODEL(InputField, ifLogin)
    DORVEL_MODEL(InputField, ifPassWord)
public:
    explicit PanelLoginController(QObject *parent = nullptr);

    Q_INVOKABLE void onButtonLoginAtletaClicked();
    Q_INVOKABLE void onButtonLoginAcademiaClicked();
    Q_INVOKABLE void onButtonControleJoyStickClicked();
    Q_INVOKABLE void onButtonBackClicked();
    Q_INVOKABLE void onButtonPlacarLutaClicked();
    // Enter in a field: the way in used last time on this device (an athlete's when none was),
    // when its button is usable.
    Q_INVOKABLE void onSubmit();

    // Fills the fields from the last login, once in the panel's life.
    void start() override;
    // The athlete and academy buttons are usable only with both fields filled.
    void fixedUpdate(double dt) override;

private:
    void onGenericEventClicked(const QString &tipo);
    void onLoginReply(const QString &tipo, bool success);

    const QString TIPO_ATLETA = QStringLiteral("TIPO_ATLETA");
    const QString TIPO_ACADEMIA = QStringLiteral("TIPO_ACADEMIA");
    const QString TIPO_CARTAO = QStringLiteral("TIPO_CARTAO");
};
