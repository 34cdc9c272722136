// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The two SMS requests and the reading of their replies, shared by the two components that
// offer them. Reading a reply writes it to the debug log without its CODE and parses it.
namespace SmsRequests {

QString requestQuery(const QString &phoneNumber);
QString confirmationQuery(const QString &phoneNumber, const QString &confirmationCode);

struct RequestReply
{
    bool success = false;
    QString code; // CODE on success, null otherwise
    QString error; // ERROR on failure, "" on success
};
// A null response (no reply) reads as a failure with an empty ERROR.
RequestReply readRequestReply(const QString &response);
bool readConfirmationReply(const QString &response);

} // namespace SmsRequests
