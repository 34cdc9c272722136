// SPDX-License-Identifier: MIT
#pragma once

#include "ActionContext.h"

// What the athlete panel's sub-panels ask for: the belt knowledge text and the photo upload.
namespace ProfileActions {

QByteArray conhecimentoFaixa(ActionContext &ctx);
QByteArray userUpdateFoto(ActionContext &ctx);

} // namespace ProfileActions
