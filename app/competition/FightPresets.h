// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

// The rules presets the set-up offers. Choosing one fills the set-up's fields; every value stays
// a field the table can change afterwards.
struct FightPreset
{
    QString name;
    qint32 totalRounds;
    qint32 duracaoRound;
    qint32 duracaoIntervalo;
    qint32 pontosSoco;
    qint32 pontosChuteMeio;
    qint32 pontosChuteGiratorioMeioCabeca;
    qint32 pontosChuteGiratorioCabeca;
    qint32 pontosFalta;
    qint32 pontosVitoria;
    qint32 pontosChuteCabeca;
    qint32 duracaoPontoDeOuro;
    qint32 limiteFaltas;
    bool vitoriaPorRounds;
};

namespace FightPresets {
// "Livre": the set-up's first defaults, one cumulative score over all rounds.
FightPreset livre();
// World Taekwondo Competition Rules: best of three rounds of 2 minutes, 1 minute rest, each
// round won on points; a 12-point lead or 5 gam-jeom end the round; punch 1, body kick 2,
// spinning body kick 4, head kick 3, spinning head kick 5, a gam-jeom 1 point to the opponent.
// README names the articles.
FightPreset worldTaekwondo();
QList<FightPreset> all();
} // namespace FightPresets
