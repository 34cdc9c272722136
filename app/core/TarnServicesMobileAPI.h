// SPDX-License-Identifier: MIT
#pragma once

#include "Behaviour.h"
#include "CurrentInstance.h"

#include <QString>

#include <functional>

// Fixes the endpoint URL and opens the server session as soon as the service object exists.
// Nothing waits for the handshake: screens work while it runs. It also offers the two SMS
// requests; it keeps one callback per request kind, so the latest caller hears every reply of
// that kind (GenericAPI ties each reply to its own request instead).
class TarnServicesMobileAPI : public Behaviour
{
    Q_OBJECT
public:
    explicit TarnServicesMobileAPI(QObject *parent = nullptr);
    ~TarnServicesMobileAPI() override;

    // `code`: the reply's CODE on success, its ERROR on failure.
    using OnSendSMSConfirmation = std::function<void(bool success, const QString &code)>;
    using OnSendSMSConfirmationCode = std::function<void(bool success)>;

    // Shown (by the scene layer, see ServiceNotices) when HELLO gets no reply at all.
    static inline const QString kUnreachableText
        = QStringLiteral("Não foi possível alcançar o serviço do DorvelSystem.\n"
                         "Por favor verifique sua conexão e tente novamente.");

    static CurrentInstance<TarnServicesMobileAPI> Instance;
    static QString urlFirstServer;

    bool sessionOpened = false;
    OnSendSMSConfirmation onSendSMSConfirmation;
    OnSendSMSConfirmationCode onSendSMSConfirmationCode;

    void start() override { GetApplicationAddress(); }

    void GetApplicationAddress();
    void OpenSessionOpenSession();
    void SendHello();
    void OnSendHello(const QString &response);
    void Challenge(const QString &challenger);
    void OnChallenge(const QString &response);

    // SMS_REQUEST: asks the server to send a code to `phoneNumber`, sent as given.
    void SendSMSConfirmation(const QString &phoneNumber, OnSendSMSConfirmation callback);
    // SMS_CONFIRMATION: hands back the code the user received.
    void SendSMSConfirmationCode(const QString &phoneNumber, const QString &confirmationCode,
                                 OnSendSMSConfirmationCode callback);

Q_SIGNALS:
    void sessionOpenedChanged(bool opened);
};
