// SPDX-License-Identifier: MIT
#pragma once

#include "ActionContext.h"

// HELLO and AUTHENTICATION: opening a session.
namespace HandshakeActions {

QByteArray hello(ActionContext &ctx);
QByteArray authentication(ActionContext &ctx);

} // namespace HandshakeActions
