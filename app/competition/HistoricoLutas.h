// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// One finished fight as the history keeps it. All members are texts, as in the other stored
// lists; `rounds` holds one "número: azul-vermelho vencedor" entry per period, joined by "; ".
class RegistroLuta
{
public:
    QString id;
    QString dataHora; // ISO 8601, local time
    QString regra;
    QString nomeAtletaAzul;
    QString nomeAtletaVermelho;
    QString pontosAzul;
    QString pontosVermelho;
    QString faltasAzul;
    QString faltasVermelho;
    QString rounds;
    QString vencedor;
    QString decisao;

    friend bool operator==(const RegistroLuta &, const RegistroLuta &) = default;
};

// Most recent first.
class HistoricoLutas
{
public:
    QList<RegistroLuta> listaDeLutas;

    static std::optional<HistoricoLutas> FromJSON(const QString &json, QString *error = nullptr);
    QString ToJSON() const;

    // Semicolon-separated, one header line and one line per fight, as spreadsheets set to
    // Portuguese read it (the comma is their decimal sign).
    QByteArray toCsv() const;
};
