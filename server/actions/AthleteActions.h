// SPDX-License-Identifier: MIT
#pragma once

#include "ActionContext.h"

// The athlete and academy records: updates, the academy's record browsing, lookups and lists.
// Each checks that the session's principal may touch the record it names.
namespace AthleteActions {

QByteArray userUpdate(ActionContext &ctx); // both the template and the command form
QByteArray academiaUpdate(ActionContext &ctx);
QByteArray academiaAtleta(ActionContext &ctx); // the six movements
QByteArray recuperaAtletaNome(ActionContext &ctx);
QByteArray recuperaAtletaZenta(ActionContext &ctx);
QByteArray listaAlunoNome(ActionContext &ctx); // GET_LISTA_ALUNO_NOME

} // namespace AthleteActions
