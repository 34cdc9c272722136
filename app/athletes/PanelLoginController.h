// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "InputField.h"
#include "PanelController.h"

#include <QString>

// The login: as an athlete, as an academy or as a card holder, all with USER_LOGIN. On success
// the record from the reply becomes current, the login is remembered, and the matching panel
// follows. The fight scoreboard, which needs no login, is reached from here too.
class PanelLoginController : public PanelController
{
    Q_OBJECT
    Q_PROPERTY(Button *buttonBack READ buttonBack CONSTANT)
    Q_PROPERTY(Button *buttonLoginAtleta READ buttonLoginAtleta CONSTANT)
    Q_PROPERTY(Button *buttonLoginAcademia READ buttonLoginAcademia CONSTANT)
    Q_PROPERTY(Button *buttonControleJoyStick READ buttonControleJoyStick CONSTANT)
    Q_PROPERTY(Button *buttonPlacarLuta READ buttonPlacarLuta CONSTANT)
    Q_PROPERTY(InputField *ifLogin READ ifLogin CONSTANT)
    Q_PROPERTY(InputField *ifPassWord READ ifPassWord CONSTANT)
public:
    explicit PanelLoginController(QObject *parent = nullptr);

    Button *buttonBack() const { return m_buttonBack; }
    Button *buttonLoginAtleta() const { return m_buttonLoginAtleta; }
    Button *buttonLoginAcademia() const { return m_buttonLoginAcademia; }
    Button *buttonControleJoyStick() const { return m_buttonControleJoyStick; }
    Button *buttonPlacarLuta() const { return m_buttonPlacarLuta; }
    InputField *ifLogin() const { return m_ifLogin; }
    InputField *ifPassWord() const { return m_ifPassWord; }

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
    void onLoginReply(const QString &tipo, const QString &response);

    const QString TIPO_ATLETA = QStringLiteral("TIPO_ATLETA");
    const QString TIPO_ACADEMIA = QStringLiteral("TIPO_ACADEMIA");
    const QString TIPO_CARTAO = QStringLiteral("TIPO_CARTAO");

    Button *m_buttonBack;
    Button *m_buttonLoginAtleta;
    Button *m_buttonLoginAcademia;
    Button *m_buttonControleJoyStick;
    Button *m_buttonPlacarLuta;
    InputField *m_ifLogin;
    InputField *m_ifPassWord;
};
