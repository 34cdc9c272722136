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

template <class Row>
struct WithHash
{
    Row row;
    QString passwordHash;
};
