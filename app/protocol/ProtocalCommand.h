// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The request vocabulary: the action templates and the one shared command under construction.
// Everything runs on the UI thread, and each sender builds and sends its command without
// yielding, so one shared builder is enough.
class ProtocalCommand
{
public:
    using Values = QList<QPair<QString, QString>>;

    // The template catalogue. "#KEY#" placeholders are replaced by fillTemplate().
    static const QString HELLO;
    static const QString CHALLENGER;
    static const QString GET_USER_DATA;
    static const QString SMS_REQUEST;
    static const QString SMS_CONFIRMATION;
    static const QString GET_LIST_ESTABELECIMENTO;
    static const QString GET_LIST_SONG_BASIC;
    static const QString GET_LIST_SONG_CRITERIA;
    static const QString SET_SONG_VOTE;
    static const QString SET_ESTABELECIMENTO_MOBILE;
    static const QString SET_MUSICA;
    static const QString GET_WHAT_TO_DO;
    static const QString SET_TO_DO_IT;
    static const QString GET_ESTABELECIMENTO_MOBILE;
    static const QString DEL_ESTABELECIMENTO_MOBILE;
    static const QString SET_REPEAT;
    static const QString SET_MUSICA_LIST;
    static const QString USER_LOGIN;
    static const QString USER_UPDATE;
    static const QString USER_UPDATE_FOTO;
    static const QString ACADEMIA_UPDATE;
    static const QString ACADEMIA_ATLETA;
    static const QString GET_TOP_10_EVENTS;
    static const QString RECUPERA_ATLETA_ZENTA;
    static const QString RECUPERA_ATLETA_NOME;
    static const QString CONHECIMENTO_FAIXA;

    static QStringList templates();

    // Replaces each "#KEY#" in the order given, every occurrence, by the percent-encoded value;
    // a null value replaces the placeholder by nothing.
    static QString fillTemplate(const QString &tmpl, const Values &values);

    // The command form.
    static QString linhaComando;
    static QString listaComandos;
    static void clearCommand();
    static void setCommand(const QString &tipo, const QString &valor);
    static QString getCommand(bool incluirListaitens);

    // Splits at every occurrence of the first character of `separador`, keeping empty pieces.
    static QStringList getListGeneric(const QString &separador, const QString &lista);
};
