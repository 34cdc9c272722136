// SPDX-License-Identifier: MIT
#include "ProtocalCommand.h"

#include "PercentEncoding.h"

using namespace Qt::StringLiterals;

const QString ProtocalCommand::HELLO = u"?ACTION=HELLO&GAME_ID=#GAME_ID#"_s;
const QString ProtocalCommand::CHALLENGER = u"?ACTION=AUTHENTICATION&CHALLENGER=#CHALLENGER#"_s;
const QString ProtocalCommand::GET_USER_DATA
    = u"?ACTION=GET_USER_DATA&USER_ID=#USER_ID#&CARD_ID=#CARD_ID#&CPF_NUMBER=#CPF_NUMBER#"_s;
const QString ProtocalCommand::SMS_REQUEST
    = u"?ACTION=SMS_REQUEST&USER_ID=#USER_ID#&PHONE_NUMBER=#PHONE_NUMBER#"_s;
const QString ProtocalCommand::SMS_CONFIRMATION
    = u"?ACTION=SMS_CONFIRMATION&USER_ID=#USER_ID#&PHONE_NUMBER=#PHONE_NUMBER#&CONFIRMATION_CODE=#CONFIRMATION_CODE#"_s;
const QString ProtocalCommand::GET_LIST_ESTABELECIMENTO
    = u"?ACTION=GET_LIST_ESTABELECIMENTO&USER_ID=#USER_ID#"_s;
const QString ProtocalCommand::GET_LIST_SONG_BASIC
    = u"?ACTION=GET_LIST_SONG_BASIC&USER_ID=#USER_ID#&ENT_ID=#ENT_ID#"_s;
const QString ProtocalCommand::GET_LIST_SONG_CRITERIA
    = u"?ACTION=GET_LIST_SONG_CRITERIA&USER_ID=#USER_ID#&ENT_ID=#ENT_ID#&CRITERIA=#CRITERIA#"_s;
const QString ProtocalCommand::SET_SONG_VOTE
    = u"?ACTION=SET_SONG_VOTE&USER_ID=#USER_ID#&ENT_ID=#ENT_ID#&MUSIC_ID=#MUSIC_ID#"_s;
const QString ProtocalCommand::SET_ESTABELECIMENTO_MOBILE
    = u"?ACTION=SET_ESTABELECIMENTO_MOBILE&USER_ID=#USER_ID#&ENT_NAME=#ENT_NAME#"_s;
const QString ProtocalCommand::SET_MUSICA
    = u"?ACTION=SET_MUSICA&USER_ID=#USER_ID#&ENT_ID=#ENT_ID#&ID=#ID#&TITULO=#TITULO#&AUTOR=#AUTOR#&ALBUM=#ALBUM#&PATH=#PATH#&ESTILO=#ESTILO#&NOME_ARQUIVO=#NOME_ARQUIVO#"_s;
const QString ProtocalCommand::GET_WHAT_TO_DO
    = u"?ACTION=GET_WHAT_TO_DO&USER_ID=#USER_ID#&ENT_ID=#ENT_ID#"_s;
const QString ProtocalCommand::SET_TO_DO_IT
    = u"?ACTION=SET_TO_DO_IT&USER_ID=#USER_ID#&ENT_ID=#ENT_ID#&DO_IT_ID=#DO_IT_ID#"_s;
const QString ProtocalCommand::GET_ESTABELECIMENTO_MOBILE
    = u"?ACTION=GET_ESTABELECIMENTO_MOBILE&USER_ID=#USER_ID#&ENT_NAME=#ENT_NAME#&ENT_LOGIN=#ENT_LOGIN#&ENT_SENHA=#ENT_SENHA#"_s;
const QString ProtocalCommand::DEL_ESTABELECIMENTO_MOBILE
    = u"?ACTION=DEL_ESTABELECIMENTO_MOBILE&USER_ID=#USER_ID#&ENT_NAME=#ENT_NAME#&ENT_LOGIN=#ENT_LOGIN#&ENT_SENHA=#ENT_SENHA#"_s;
const QString ProtocalCommand::SET_REPEAT
    = u"?ACTION=SET_REPEAT&USER_ID=#USER_ID#&ENT_ID=#ENT_ID#&FIRST_MUSIC=#FIRST_MUSIC#"_s;
const QString ProtocalCommand::SET_MUSICA_LIST
    = u"?ACTION=SET_MUSICA_LIST&USER_ID=#USER_ID#&ENT_ID=#ENT_ID#&SIZE=#SIZE#"_s;
const QString ProtocalCommand::USER_LOGIN
    = u"?ACTION=USER_LOGIN&USER_ID=#USER_ID#&LOGIN=#LOGIN#&SENHA=#SENHA#&TIPO=#TIPO#&ESTADO=#ESTADO#"_s;
const QString ProtocalCommand::USER_UPDATE
    = u"?ACTION=USER_UPDATE&USER_ID=#USER_ID#&ATLETA_ID=#ATLETA_ID#&CPF_NUMERO=#CPF_NUMERO#&DT_NASCTO=#DT_NASCTO#&NOME=#NOME#&E_MAIL=#E_MAIL#&N_CELULAR=#N_CELULAR#&PESO=#PESO#&SEXO=#SEXO#&SENHA=#SENHA#"_s;
const QString ProtocalCommand::USER_UPDATE_FOTO
    = u"?ACTION=USER_UPDATE_FOTO&USER_ID=#USER_ID#&SIZE=#SIZE#&GSON_USER=#GSON_USER#"_s;
const QString ProtocalCommand::ACADEMIA_UPDATE
    = u"?ACTION=ACADEMIA_UPDATE&USER_ID=#USER_ID#&NOME_FANTASIA=#NOME_FANTASIA#&ACADEMIA_ID=#ACADEMIA_ID#&CPF_NUMERO=#CPF_NUMERO#&E_MAIL=#E_MAIL#&N_CELULAR=#N_CELULAR#&WEB_SITE=#WEB_SITE#&LATITUDE=#LATITUDE#&LONGITUDE=#LONGITUDE#"_s;
const QString ProtocalCommand::ACADEMIA_ATLETA
    = u"?ACTION=ACADEMIA_ATLETA&USER_ID=#USER_ID#&TIPO=#TIPO#&ESTADO=#ESTADO#&ACADEMIA_ID=#ACADEMIA_ID#&ATLETA_ID=#ATLETA_ID#"_s;
const QString ProtocalCommand::GET_TOP_10_EVENTS
    = u"?ACTION=GET_TOP_10_EVENTS&USER_ID=#USER_ID#&STATE=#STATE#"_s;
const QString ProtocalCommand::RECUPERA_ATLETA_ZENTA
    = u"?ACTION=RECUPERA_ATLETA_ZENTA&USER_ID=#USER_ID#&ACADEMIA_ID=#ACADEMIA_ID#&REG_ZENTA=#REG_ZENTA#"_s;
const QString ProtocalCommand::RECUPERA_ATLETA_NOME
    = u"?ACTION=RECUPERA_ATLETA_NOME&USER_ID=#USER_ID#&ACADEMIA_ID=#ACADEMIA_ID#&NOME_ATLETA=#NOME_ATLETA#"_s;
const QString ProtocalCommand::CONHECIMENTO_FAIXA
    = u"?ACTION=CONHECIMENTO_FAIXA&USER_ID=#USER_ID#&EST_ID=#EST_ID#&FAI_ID=#FAI_ID#"_s;

QString ProtocalCommand::linhaComando;
QString ProtocalCommand::listaComandos;

QStringList ProtocalCommand::templates()
{
    return {HELLO,
            CHALLENGER,
            GET_USER_DATA,
            SMS_REQUEST,
            SMS_CONFIRMATION,
            GET_LIST_ESTABELECIMENTO,
            GET_LIST_SONG_BASIC,
            GET_LIST_SONG_CRITERIA,
            SET_SONG_VOTE,
            SET_ESTABELECIMENTO_MOBILE,
            SET_MUSICA,
            GET_WHAT_TO_DO,
            SET_TO_DO_IT,
            GET_ESTABELECIMENTO_MOBILE,
            DEL_ESTABELECIMENTO_MOBILE,
            SET_REPEAT,
            SET_MUSICA_LIST,
            USER_LOGIN,
            USER_UPDATE,
            USER_UPDATE_FOTO,
            ACADEMIA_UPDATE,
            ACADEMIA_ATLETA,
            GET_TOP_10_EVENTS,
            RECUPERA_ATLETA_ZENTA,
            RECUPERA_ATLETA_NOME,
            CONHECIMENTO_FAIXA};
}

QString ProtocalCommand::fillTemplate(const QString &tmpl, const Values &values)
{
    QString out = tmpl;
    for (const auto &[key, value] : values) {
        const QString placeholder = u'#' + key + u'#';
        out.replace(placeholder, value.isNull() ? QString() : PercentEncoding::encode(value));
    }
    return out;
}

void ProtocalCommand::clearCommand()
{
    linhaComando = u"?"_s;
    listaComandos = QString(u""_s);
}

void ProtocalCommand::setCommand(const QString &tipo, const QString &valor)
{
    if (linhaComando != u"?")
        linhaComando += u'&';
    linhaComando += tipo + u'=' + PercentEncoding::encode(valor);
    listaComandos += tipo + u'*';
}

QString ProtocalCommand::getCommand(bool incluirListaitens)
{
    if (!incluirListaitens)
        return linhaComando;
    return linhaComando + u"&FIELD_LIST="_s + listaComandos;
}

QStringList ProtocalCommand::getListGeneric(const QString &separador, const QString &lista)
{
    if (separador.isEmpty())
        return {lista};
    return lista.split(separador.front(), Qt::KeepEmptyParts);
}
