// SPDX-License-Identifier: MIT
#pragma once

#include "ActionContext.h"

// Confirming a mobile number: SMS_REQUEST sends a random code through the SmsSender, and
// SMS_CONFIRMATION checks it. Codes are kept only as Argon2id hashes, expire, and allow a few
// wrong tries.
namespace SmsActions {

QByteArray smsRequest(ActionContext &ctx);
QByteArray smsConfirmation(ActionContext &ctx);

} // namespace SmsActions
