// SPDX-License-Identifier: MIT
#include "LoginActions.h"

#include "LoginLimits.h"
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
    if (tipo != u"TIPO_ATLETA"_s && tipo != u"TIPO_ACADEMIA"_s)
        return ReplyBuilder::fail(u"Tipo de login inválido"_s);
    LoginLimits::Attempt attempt(ctx, tipo, login);
    if (auto wait = attempt.refusal())
        return *wait;

    if (tipo == u"TIPO_ATLETA"_s) {
        const auto found = storage.athleteForLogin(login);
        if (found)
            attempt.addAccount(Principal::Athlete, found->row.id);
        if (auto wait = attempt.refusal())
            return *wait;
        if (!found) {
            PasswordHash::spendLikeAVerify(senha);
            attempt.failed();
            return refused();
        }
        if (!PasswordHash::verify(found->passwordHash, senha)) {
            attempt.failed();
            return refused();
        }
        attempt.succeeded();
        const Athlete &a = found->row;
        if (!ctx.services.sessions.update(ctx.sessionId, [&](SessionInfo &s) {
                s.principal = Principal::Athlete;
                s.principalId = a.id;
                s.referee = a.isReferee();
            }))
            return ReplyBuilder::notAuthenticated();
        return ReplyBuilder()
            .addSafe("STATUS", "SUCCESS")
            .addSafe("FILIADO", RecordJson::athlete(a))
            .text();
    }
    {
        const auto found = storage.academyForLogin(login);
        if (found)
            attempt.addAccount(Principal::Academy, found->row.id);
        if (auto wait = attempt.refusal())
            return *wait;
        if (!found) {
            PasswordHash::spendLikeAVerify(senha);
            attempt.failed();
            return refused();
        }
        if (!PasswordHash::verify(found->passwordHash, senha)) {
            attempt.failed();
            return refused();
        }
        attempt.succeeded();
        const Academy &a = found->row;
        if (!ctx.services.sessions.update(ctx.sessionId, [&](SessionInfo &s) {
                s.principal = Principal::Academy;
                s.principalId = a.id;
                s.referee = false;
            }))
            return ReplyBuilder::notAuthenticated();
        return ReplyBuilder()
            .addSafe("STATUS", "SUCCESS")
            .addSafe("ACADEMIA", RecordJson::academy(a))
            .text();
    }
}

} // namespace LoginActions
