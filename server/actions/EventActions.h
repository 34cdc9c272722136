// SPDX-License-Identifier: MIT
#pragma once

#include "ActionContext.h"

// The referee's desk at a competition and the athletes' event and graduation history. Replies
// carry MSG_USER and MSG_ERROR, which these panels show.
namespace EventActions {

QByteArray listaEventosData(ActionContext &ctx);
QByteArray pesoFiliadoEvento(ActionContext &ctx);
QByteArray classificacaoFiliadoEvento(ActionContext &ctx);
QByteArray inscreverFiliadoEvento(ActionContext &ctx);
QByteArray listaAlunoEventoGraduacao(ActionContext &ctx);

} // namespace EventActions
