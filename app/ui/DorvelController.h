// SPDX-License-Identifier: MIT
#pragma once

#include "Behaviour.h"
#include "Button.h"
#include "CurrentInstance.h"
#include "ModelProperty.h"
#include "Panel.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

class UserInfo;
class AcademiaInfo;

// The main scene's own controller: the records of the logged-in user, which outlive the scene,
// and the first panel.
class DorvelController : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its scene")
    Q_PROPERTY(Panel *panelLoading READ panelLoading CONSTANT)
    DORVEL_MODEL(Button, buttonLogo)
public:
    explicit DorvelController(QObject *parent = nullptr);
    ~DorvelController() override;

    static CurrentInstance<DorvelController> instance;

    // The current athlete and academy records, shared by every panel for the whole app run.
    static std::shared_ptr<UserInfo> userInfo;
    static std::shared_ptr<AcademiaInfo> academiaInfo;

    void start() override;

    // Makes empty current records where there are none; existing ones stay current.
    static void CreateUserAcademia();

    // Leaves for the QR-reading scene, once the usage terms are accepted; before that the logo
    // is not usable and a press does nothing.
    Q_INVOKABLE void OnButtonLogoClocked();
    static bool usageTermsAccepted();
    // The logo follows the terms; the terms panel calls this when its answer changes.
    static void refreshLogo();

    // Who logged in during this run of the app: nobody while `tipo` is empty. The last-login
    // record (LoginInfo) is what the device keeps for the next time; this is the session's own.
    struct SessionLogin
    {
        QString tipo; // the login type: TIPO_ATLETA, TIPO_ACADEMIA or TIPO_CARTAO
        QString name; // as the menu shows it
        bool referee = false;
    };
    static SessionLogin sessionLogin;
    static bool refereeLoggedIn() { return !sessionLogin.tipo.isEmpty() && sessionLogin.referee; }
    // "Sair": forgets the session's login and its records and starts a fresh server session,
    // so nothing done under that login can go on from this device. The last-login record is
    // removed too only when `forgetStoredLogin` is set.
    static void logOut(bool forgetStoredLogin);

    // Asks the server for an SMS to the current athlete's number, under the scene's own busy
    // indicator; only a failure is reported, in a dialog.
    Q_INVOKABLE void RequestSMSConfirmation();

    // Sends SMS_REQUEST for `phoneNumber` with the session identifier and hands the reply to
    // `onReply` (dropped if `context` dies first); false when there is no transport. The scene
    // layer fills this slot (SessionDialogs::install), so a test can take the transport away.
    using SmsRequestSender = std::function<bool(
        const QString &phoneNumber, std::function<void(const QString &response)> onReply,
        QObject *context)>;
    static SmsRequestSender smsRequestSender;

    // The scene's own busy indicator, used by the SMS request instead of the shared one.
    Panel *panelLoading() const { return m_panelLoading; }

private:
    void OnRequestSMSConfirmation(const QString &response);

    Panel *m_panelLoading;
};
