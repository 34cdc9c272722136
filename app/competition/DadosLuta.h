// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

// The settings of one local fight, written by the set-up panel and read by the scoreboard.
// Never stored on the device nor sent anywhere.
struct DadosLuta
{
    QString nomeAtletaAzul;
    QString nomeAtletaVermelho;
    qint32 totalRounds = 0;
    qint32 duracaoRound = 0;      // seconds
    qint32 duracaoIntervalo = 0;  // seconds
    qint32 pontosSoco = 0;
    qint32 pontosChuteMeio = 0;
    qint32 pontosChuteGiratorioMeioCabeca = 0;
    qint32 pontosChuteGiratorioCabeca = 0;
    qint32 pontosFalta = 0;
    qint32 pontosVitoria = 0;
};
