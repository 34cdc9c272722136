// SPDX-License-Identifier: MIT
#pragma once

#include "Behaviour.h"
#include "Button.h"
#include "CurrentInstance.h"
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
    Q_PROPERTY(Button *buttonLogo READ buttonLogo CONSTANT)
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

    Q_INVOKABLE void OnButtonLogoClocked();

    // Asks the server for an SMS to the current athlete's number, under the scene's own busy
    // indicator; only a failure is reported, in a dialog.
    Q_INVOKABLE void RequestSMSConfirmation();

    // Sends SMS_REQUEST for `phoneNumber` with the session identifier and hands the reply to
    // `onReply` (dropped if `context` dies first); false when there is no transport. The
    // transport's library sits above this one, since it opens this library's dialogs, so the
    // transport fills this slot when it is created.
    using SmsRequestSender =
        std::function<bool(const QString &phoneNumber,
                           std::function<void(const QString &response)> onReply, QObject *context)>;
    static SmsRequestSender smsRequestSender;

    // The scene's own busy indicator, used by the SMS request instead of the shared one.
    Panel *panelLoading() const { return m_panelLoading; }
    Button *buttonLogo() const { return m_buttonLogo; }

private:
    void OnRequestSMSConfirmation(const QString &response);

    Panel *m_panelLoading;
    Button *m_buttonLogo;
};
