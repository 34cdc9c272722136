// SPDX-License-Identifier: MIT
#pragma once

#include "Behaviour.h"
#include "CurrentInstance.h"

#include <QString>

#include <functional>

// The third component of the service object: the two SMS requests, each reply reported to the
// callback given with its own request, so callers may overlap.
//
// The requests go to the app's one endpoint, like every other request: the server checks the
// session identifier they carry, and only the server that opened the session knows it.
class GenericAPI : public Behaviour
{
    Q_OBJECT
public:
    // `code`: CODE on success, null on failure; `error`: "" on success, ERROR on failure.
    using OnSendSMSConfirmation
        = std::function<void(bool success, const QString &code, const QString &error)>;
    using OnSendSMSConfirmationCode = std::function<void(bool success)>;

    explicit GenericAPI(QObject *parent = nullptr);
    ~GenericAPI() override;

    static CurrentInstance<GenericAPI> Instance;

    // The callbacks of the latest requests; replies do not read them.
    OnSendSMSConfirmation onSendSMSConfirmation;
    OnSendSMSConfirmationCode onSendSMSConfirmationCode;

    // SMS_REQUEST: asks the server to send a code to `phoneNumber`, sent as given.
    void SendSMSConfirmation(const QString &phoneNumber, OnSendSMSConfirmation callback);
    // SMS_CONFIRMATION: hands back the code the user received.
    void SendSMSConfirmationCode(const QString &phoneNumber, const QString &confirmationCode,
                                 OnSendSMSConfirmationCode callback);
};
