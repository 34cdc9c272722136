// SPDX-License-Identifier: MIT
#pragma once

#include "ActionContext.h"

// Actions answered with or without a session.
namespace PublicActions {

// The menu shows these while the handshake may still be running.
QByteArray top10Events(ActionContext &ctx);

} // namespace PublicActions
