// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

enum class Lado { Nenhum, Azul, Vermelho };

inline Lado oponente(Lado lado)
{
    return lado == Lado::Azul ? Lado::Vermelho : lado == Lado::Vermelho ? Lado::Azul : Lado::Nenhum;
}

// One period of a fight (a round or the golden-point round): its points and penalties, always
// recomputed from the actions, and how it was decided once it is over.
struct FightPeriod
{
    int numero = 0; // round number; the golden-point round has the number after the last round
    bool pontoDeOuro = false;
    qint32 pontosAzul = 0;
    qint32 pontosVermelho = 0;
    qint32 faltasAzul = 0;
    qint32 faltasVermelho = 0;
    Lado vencedor = Lado::Nenhum;
    QString decisao;

    qint32 pontos(Lado lado) const { return lado == Lado::Azul ? pontosAzul : pontosVermelho; }
    qint32 faltas(Lado lado) const { return lado == Lado::Azul ? faltasAzul : faltasVermelho; }
};

// The record of what the table pressed, period by period. Scores are never kept apart from the
// actions, so taking an action back leaves every count as if it had never been pressed.
class FightScore
{
public:
    struct Action
    {
        Lado lado; // the side whose button was pressed
        bool falta; // a penalty against `lado`: its points go to the other side
        qint32 pontos;
        int periodo;
    };

    void reset();
    void beginPeriod(int numero, bool pontoDeOuro);
    int periodCount() const { return int(m_periods.size()); }
    FightPeriod &period(int index) { return m_periods[index]; }
    const FightPeriod &period(int index) const { return m_periods.at(index); }
    const QList<FightPeriod> &periods() const { return m_periods; }
    int currentPeriod() const { return int(m_periods.size()) - 1; }

    // Into the current period; nothing without one.
    void add(Lado lado, bool falta, qint32 pontos);
    // Removes the latest action of `lado` among those from index `floor` on; false when there is
    // none.
    bool undo(Lado lado, qsizetype floor);
    qsizetype actionCount() const { return m_actions.size(); }
    bool canUndo(Lado lado, qsizetype floor) const;

    // The whole fight.
    qint32 totalPontos(Lado lado) const;
    qint32 totalFaltas(Lado lado) const;

private:
    void recompute();

    QList<Action> m_actions;
    QList<FightPeriod> m_periods;
};
