// SPDX-License-Identifier: MIT
#include "GenericAPI.h"

#include "CoreLog.h"
#include "SmsRequests.h"
#include "TarnServicesAPI.h"

CurrentInstance<GenericAPI> GenericAPI::Instance;

GenericAPI::GenericAPI(QObject *parent)
    : Behaviour(parent)
{
    Instance.add(this);
}

GenericAPI::~GenericAPI()
{
    Instance.remove(this);
}

void GenericAPI::SendSMSConfirmation(const QString &phoneNumber, OnSendSMSConfirmation callback)
{
    onSendSMSConfirmation = callback;
    TarnServicesAPI *api = TarnServicesAPI::GetAPI();
    if (!api) {
        qCWarning(lcCore) << "no transport: SMS not requested";
        return;
    }
    api->Get(
        SmsRequests::requestQuery(phoneNumber),
        [callback = std::move(callback)](const QString &response) {
            const SmsRequests::RequestReply reply = SmsRequests::readRequestReply(response);
            if (callback)
                callback(reply.success, reply.code, reply.error);
        },
        this);
}

void GenericAPI::SendSMSConfirmationCode(const QString &phoneNumber,
                                         const QString &confirmationCode,
                                         OnSendSMSConfirmationCode callback)
{
    onSendSMSConfirmationCode = callback;
    TarnServicesAPI *api = TarnServicesAPI::GetAPI();
    if (!api) {
        qCWarning(lcCore) << "no transport: SMS code not sent";
        return;
    }
    api->Get(
        SmsRequests::confirmationQuery(phoneNumber, confirmationCode),
        [callback = std::move(callback)](const QString &response) {
            const bool success = SmsRequests::readConfirmationReply(response);
            if (callback)
                callback(success);
        },
        this);
}
