// SPDX-License-Identifier: MIT
#pragma once

#include "ActionContext.h"

class ActionRouter;

// The action catalogue: which actions exist and which need an open session.
namespace ServerApp {

void registerActions(ActionRouter &router);

} // namespace ServerApp
