// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

// Rows as the actions see them. Passwords never appear here: only their hashes, and only in the
// credential look-ups.

struct Athlete
{
    qint64 id = 0;
    QString regZenta;
    QString numeroCpf;
    QString dtNascto;
    QString anuidade;
    QString nomeCompleto;
    QString corFaixa;
    QString grau;
    QString carencia;
    qint64 academiaId = 0;
    QString academiaNome; // read from the academy, never written through the athlete
    QString email;
    QString foneNumber;
    QString peso;
    QString sexo;
    QString estadoId;
    QString ranking;
    QString inscricao;
    QString tipoAtleta;
    QByteArray photo;
    QByteArray photoDoc;

    bool isReferee() const { return tipoAtleta.compare(u"ARBITRO", Qt::CaseInsensitive) == 0; }
};

struct Academy
{
    qint64 id = 0;
    QString nomeFantasia;
    QString telefone;
    QString eMail;
    QString academiaVinculada;
    QString tipoAcademia;
    QString ultimaAnuidade;
    QString cpfCnpjNumero;
    QString estadoId;
    QString webSite;
    QString latitude;
    QString longitude;
};

struct Top10Event
{
    QString buttonLabel;
    QString eventUrl;
};

template<class Row> struct WithHash
{
    Row row;
    QString passwordHash;
};

struct CompetitionEvent
{
    qint64 id = 0;
    QString nome;
    QString data; // ISO date, yyyy-MM-dd
    QString local;
};

// One athlete's place in one modality of an event, as the referee's desk records it.
struct EventEntry
{
    qint64 eventoId = 0;
    qint64 atletaId = 0;
    QString tipoId; // the modality
    QString categoria;
    QString peso;
    QString classificacao;
    qint64 arbitroId = 0;
    bool inscrito = false;
};

// A row of an athlete's event or graduation history.
struct HistoryRow
{
    QString data; // ISO date
    QString descricao;
    QString classificacao;
    QString ranking;
};

struct MusicEvent
{
    qint64 id = 0;
    QString nome;
    int ownerKind = 0; // the Principal of the owning session
    qint64 ownerId = 0;
};

struct Song
{
    QString path; // on the device that plays it
    QString nome;
    bool enabled = true;
};

struct SmsCode
{
    QString phoneDigits;
    QString codeHash;
    qint64 createdMs = 0;
    qint64 expiresMs = 0;
    int attempts = 0;
};
