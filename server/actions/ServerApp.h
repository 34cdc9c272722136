// SPDX-License-Identifier: MIT
#pragma once

#include "ActionContext.h"

#include <string_view>

class ActionRouter;

// The action catalogue: which actions exist and which need an open session.
namespace ServerApp {

void registerActions(ActionRouter &router);

// Whether the request (its target, "/...?ACTION=...") hashes or checks a password or a code,
// and so runs on the worker pool rather than on an I/O thread.
bool needsWorker(std::string_view target);

} // namespace ServerApp
