// SPDX-License-Identifier: MIT
#pragma once

#include "ActionContext.h"

namespace LoginActions {

// USER_LOGIN: binds the session to an athlete (TIPO_ATLETA; the card holder logs in the same
// way) or an academy (TIPO_ACADEMIA, with its CPF or CNPJ as LOGIN).
QByteArray userLogin(ActionContext &ctx);

} // namespace LoginActions
