// SPDX-License-Identifier: MIT
#include "ServerApp.h"

#include "ActionRouter.h"
#include "AthleteActions.h"
#include "EventActions.h"
#include "HandshakeActions.h"
#include "LoginActions.h"
#include "MusicActions.h"
#include "PercentEncoding.h"
#include "ProfileActions.h"
#include "PublicActions.h"
#include "SmsActions.h"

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
    router.add(u"CONHECIMENTO_FAIXA"_s, A::Session, &ProfileActions::conhecimentoFaixa);
    router.add(u"USER_UPDATE_FOTO"_s, A::Session, &ProfileActions::userUpdateFoto);
    router.add(u"GET_LISTA_EVENTOS_DATA"_s, A::Session, &EventActions::listaEventosData);
    router.add(u"SET_PESO_FILIADO_EVENTO"_s, A::Session, &EventActions::pesoFiliadoEvento);
    router.add(u"SET_CLASSIFICACAO_FILIADO_EVENTO"_s, A::Session,
               &EventActions::classificacaoFiliadoEvento);
    router.add(u"SET_INSCREVER_FILIADO_EVENTO"_s, A::Session,
               &EventActions::inscreverFiliadoEvento);
    router.add(u"GET_LISTA_ALUNO_EVENTO_GRADUACAO"_s, A::Session,
               &EventActions::listaAlunoEventoGraduacao);
    router.add(u"SET_ESTABELECIMENTO_MOBILE"_s, A::Session,
               &MusicActions::setEstabelecimentoMobile);
    router.add(u"SET_MUSICA_LIST"_s, A::Session, &MusicActions::setMusicaList);
    router.add(u"GET_ESTABELECIMENTO_MOBILE"_s, A::Session,
               &MusicActions::getEstabelecimentoMobile);
    router.add(u"DEL_ESTABELECIMENTO_MOBILE"_s, A::Session,
               &MusicActions::delEstabelecimentoMobile);
    router.add(u"GET_WHAT_TO_DO"_s, A::Session, &MusicActions::getWhatToDo);
    router.add(u"SET_TO_DO_IT"_s, A::Session, &MusicActions::setToDoIt);
    router.add(u"SMS_REQUEST"_s, A::Session, &SmsActions::smsRequest);
    router.add(u"SMS_CONFIRMATION"_s, A::Session, &SmsActions::smsConfirmation);
}

bool needsWorker(std::string_view target)
{
    const std::size_t q = target.find('?');
    if (q == std::string_view::npos)
        return false;
    const std::string_view query = target.substr(q + 1);
    // Read as the router reads the query (QueryParams: the first ACTION key, each side
    // percent-decoded), so a name spelled with escapes cannot take a hash onto an I/O thread.
    // Only a text that holds an escape is decoded.
    const auto spells = [](std::string_view raw, std::string_view name) {
        if (raw.find('%') == std::string_view::npos)
            return raw == name;
        return PercentEncoding::decode(QByteArrayView(raw.data(), qsizetype(raw.size())))
            == QLatin1StringView(name.data(), qsizetype(name.size()));
    };
    for (std::size_t at = 0; at <= query.size();) {
        const std::size_t end = std::min(query.find('&', at), query.size());
        const std::string_view pair = query.substr(at, end - at);
        const std::size_t eq = pair.find('=');
        if (!pair.empty() && spells(pair.substr(0, eq), "ACTION")) {
            const std::string_view action
                = eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1);
            for (std::string_view heavy :
                 {"USER_LOGIN", "USER_UPDATE", "GET_ESTABELECIMENTO_MOBILE",
                  "DEL_ESTABELECIMENTO_MOBILE", "SMS_REQUEST", "SMS_CONFIRMATION"})
                if (spells(action, heavy))
                    return true;
            return false;
        }
        at = end + 1;
    }
    return false;
}

} // namespace ServerApp
