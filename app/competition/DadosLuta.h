// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QtGlobal>

// The settings of one local fight, written by the set-up panel and read by the scoreboard.
// Never sent anywhere; the results of finished fights are kept by HistoricoLutasManager.
struct DadosLuta
{
    QString nomeAtletaAzul;
    QString nomeAtletaVermelho;
    qint32 totalRounds = 0;
    qint32 duracaoRound = 0; // seconds
    qint32 duracaoIntervalo = 0; // seconds
    qint32 pontosSoco = 0;
    qint32 pontosChuteMeio = 0;
    qint32 pontosChuteGiratorioMeioCabeca = 0;
    qint32 pontosChuteGiratorioCabeca = 0;
    qint32 pontosFalta = 0;
    qint32 pontosVitoria = 0;

    // Beyond the first set-up: the head kick on its own button (rules that value it apart from
    // the spinning body kick), the golden-point round after a tie, the penalties that lose a
    // round (0: no limit) and whether rounds are won one by one (best of totalRounds).
    qint32 pontosChuteCabeca = 0;
    qint32 duracaoPontoDeOuro = 0; // seconds
    qint32 limiteFaltas = 0;
    bool vitoriaPorRounds = false;
    QString regra;
};
