// SPDX-License-Identifier: MIT
#include "ServerApp.h"

#include "ActionRouter.h"
#include "AthleteActions.h"
#include "HandshakeActions.h"
#include "LoginActions.h"
#include "PublicActions.h"

using namespace Qt::StringLiterals;

namespace ServerApp {

void registerActions(ActionRouter &router)
{
    using A = ActionRouter::Access;
    router.add(u"HELLO"_s, A::Public, &HandshakeActions::hello);
    router.add(u"AUTHENTICATION"_s, A::Public, &HandshakeActions::authentication);
    router.add(u"GET_TOP_10_EVENTS"_s, A::Public, &PublicActions::top10Events);
    router.add(u"USER_LOGIN"_s, A::Session, &LoginActions::userLogin);
    router.add(u"USER_UPDATE"_s, A::Session, &AthleteActions::userUpdate);
    router.add(u"ACADEMIA_UPDATE"_s, A::Session, &AthleteActions::academiaUpdate);
    router.add(u"ACADEMIA_ATLETA"_s, A::Session, &AthleteActions::academiaAtleta);
    router.add(u"RECUPERA_ATLETA_NOME"_s, A::Session, &AthleteActions::recuperaAtletaNome);
    router.add(u"RECUPERA_ATLETA_ZENTA"_s, A::Session, &AthleteActions::recuperaAtletaZenta);
    router.add(u"GET_LISTA_ALUNO_NOME"_s, A::Session, &AthleteActions::listaAlunoNome);
}

} // namespace ServerApp
