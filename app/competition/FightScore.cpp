// SPDX-License-Identifier: MIT
#include "FightScore.h"

void FightScore::reset()
{
    m_actions.clear();
    m_periods.clear();
}

void FightScore::beginPeriod(int numero, bool pontoDeOuro)
{
    FightPeriod p;
    p.numero = numero;
    p.pontoDeOuro = pontoDeOuro;
    m_periods.append(p);
}

void FightScore::add(Lado lado, bool falta, qint32 pontos)
{
    if (m_periods.isEmpty() || lado == Lado::Nenhum)
        return;
    m_actions.append({lado, falta, pontos, currentPeriod()});
    recompute();
}

bool FightScore::canUndo(Lado lado, qsizetype floor) const
{
    for (qsizetype i = m_actions.size() - 1; i >= std::max<qsizetype>(floor, 0); --i) {
        if (m_actions.at(i).lado == lado)
            return true;
    }
    return false;
}

bool FightScore::undo(Lado lado, qsizetype floor)
{
    for (qsizetype i = m_actions.size() - 1; i >= std::max<qsizetype>(floor, 0); --i) {
        if (m_actions.at(i).lado == lado) {
            m_actions.removeAt(i);
            recompute();
            return true;
        }
    }
    return false;
}

qint32 FightScore::totalPontos(Lado lado) const
{
    qint32 sum = 0;
    for (const FightPeriod &p : m_periods)
        sum += p.pontos(lado);
    return sum;
}

qint32 FightScore::totalFaltas(Lado lado) const
{
    qint32 sum = 0;
    for (const FightPeriod &p : m_periods)
        sum += p.faltas(lado);
    return sum;
}

void FightScore::recompute()
{
    for (FightPeriod &p : m_periods)
        p.pontosAzul = p.pontosVermelho = p.faltasAzul = p.faltasVermelho = 0;
    for (const Action &a : std::as_const(m_actions)) {
        FightPeriod &p = m_periods[a.periodo];
        const Lado credited = a.falta ? oponente(a.lado) : a.lado;
        (credited == Lado::Azul ? p.pontosAzul : p.pontosVermelho) += a.pontos;
        if (a.falta)
            ++(a.lado == Lado::Azul ? p.faltasAzul : p.faltasVermelho);
    }
}
