// SPDX-License-Identifier: MIT
#include "HandshakeActions.h"

#include "AppInfo.h"
#include "ReplyBuilder.h"

using namespace Qt::StringLiterals;

namespace HandshakeActions {

QByteArray hello(ActionContext &ctx)
{
    if (ctx.param(u"GAME_ID") != AppInfo::appNameID)
        return ReplyBuilder::fail(u"Aplicativo desconhecido"_s);
    const std::optional<QString> challenge = ctx.services.sessions.openChallenge(ctx.request.peer);
    if (!challenge)
        return ReplyBuilder::fail(u"Servidor ocupado, tente mais tarde"_s);
    // The challenge holds only table words, hex digits and its own separators.
    return ReplyBuilder().addSafe("STATUS", "SUCCESS").add("MESSAGE", *challenge).text();
}

QByteArray authentication(ActionContext &ctx)
{
    switch (ctx.services.sessions.authenticate(ctx.param(u"CHALLENGER"))) {
    case SessionStore::AuthResult::Welcome:
        return QByteArrayLiteral("STATUS=SUCCESS&MESSAGE=WELCOME");
    case SessionStore::AuthResult::WrongAnswer:
        return ReplyBuilder::fail(u"Resposta de autenticação incorreta"_s);
    case SessionStore::AuthResult::AlreadyOpen:
        return ReplyBuilder::fail(u"Sessão já autenticada"_s);
    case SessionStore::AuthResult::UnknownSession:
        break;
    }
    return ReplyBuilder::fail(u"Sessão inexistente ou expirada"_s);
}

} // namespace HandshakeActions
