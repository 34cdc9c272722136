// SPDX-License-Identifier: MIT
#include "LoginActions.h"

#include "PasswordHash.h"
#include "RecordJson.h"
#include "ReplyBuilder.h"
#include "Storage.h"

using namespace Qt::StringLiterals;

namespace LoginActions {
namespace {

QByteArray refused()
{
    return ReplyBuilder::fail(u"Login ou senha inválidos"_s);
}

} // namespace

QByteArray userLogin(ActionContext &ctx)
{
    const QString tipo = ctx.param(u"TIPO");
    const QString login = ctx.param(u"LOGIN");
    const QString senha = ctx.param(u"SENHA");
    Storage &storage = ctx.services.storage;

    if (tipo == u"TIPO_ATLETA"_s) {
        const auto found = storage.athleteForLogin(login);
        if (!found) {
            PasswordHash::spendLikeAVerify(senha);
            return refused();
        }
        if (!PasswordHash::verify(found->passwordHash, senha))
            return refused();
        const Athlete &a = found->row;
        if (!ctx.services.sessions.update(ctx.sessionId, [&](SessionInfo &s) {
                s.principal = Principal::Athlete;
                s.principalId = a.id;
                s.referee = a.isReferee();
            }))
            return ReplyBuilder::notAuthenticated();
        return ReplyBuilder().addSafe("STATUS", "SUCCESS").addSafe("FILIADO", RecordJson::athlete(a)).text();
    }
    if (tipo == u"TIPO_ACADEMIA"_s) {
        const auto found = storage.academyForLogin(login);
        if (!found) {
            PasswordHash::spendLikeAVerify(senha);
            return refused();
        }
        if (!PasswordHash::verify(found->passwordHash, senha))
            return refused();
        const Academy &a = found->row;
        if (!ctx.services.sessions.update(ctx.sessionId, [&](SessionInfo &s) {
                s.principal = Principal::Academy;
                s.principalId = a.id;
                s.referee = false;
            }))
            return ReplyBuilder::notAuthenticated();
        return ReplyBuilder().addSafe("STATUS", "SUCCESS").addSafe("ACADEMIA", RecordJson::academy(a)).text();
    }
    return ReplyBuilder::fail(u"Tipo de login inválido"_s);
}

} // namespace LoginActions
