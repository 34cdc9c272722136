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

// The steps an athlete's and an academy's login share: the account joins the limit counters
// before the password is checked, an unknown login costs what a wrong password costs, and a
// right password opens the session as that account. The reply's record comes from `record`.
template<typename Row, typename WriteRecord>
QByteArray logIn(ActionContext &ctx, LoginLimits::Attempt &attempt,
                 const std::optional<WithHash<Row>> &found, Principal principal, bool referee,
                 const char *recordKey, WriteRecord record)
{
    const QString senha = ctx.param(u"SENHA");
    if (found)
        attempt.addAccount(principal, found->row.id);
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
    const Row &row = found->row;
    if (!ctx.services.sessions.update(ctx.sessionId, [&](SessionInfo &s) {
            s.principal = principal;
            s.principalId = row.id;
            s.referee = referee;
        }))
        return ReplyBuilder::notAuthenticated();
    return ReplyBuilder().addSafe("STATUS", "SUCCESS").addSafe(recordKey, record(row)).text();
}

} // namespace

QByteArray userLogin(ActionContext &ctx)
{
    const QString tipo = ctx.param(u"TIPO");
    const QString login = ctx.param(u"LOGIN");
    Storage &storage = ctx.services.storage;
    if (tipo != u"TIPO_ATLETA"_s && tipo != u"TIPO_ACADEMIA"_s)
        return ReplyBuilder::fail(u"Tipo de login inválido"_s);
    LoginLimits::Attempt attempt(ctx, tipo, login);
    if (auto wait = attempt.refusal())
        return *wait;

    if (tipo == u"TIPO_ATLETA"_s) {
        const auto found = storage.athleteForLogin(login);
        return logIn(ctx, attempt, found, Principal::Athlete, found && found->row.isReferee(),
                     "FILIADO", [](const Athlete &a) { return RecordJson::athlete(a); });
    }
    return logIn(ctx, attempt, storage.academyForLogin(login), Principal::Academy, false,
                 "ACADEMIA", [](const Academy &a) { return RecordJson::academy(a); });
}

} // namespace LoginActions
