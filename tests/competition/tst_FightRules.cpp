// SPDX-License-Identifier: MIT
#include "FightFixture.h"
#include "HistoricoLutasManager.h"

using namespace Qt::StringLiterals;

namespace {
class FightRulesTest : public FightFixture
{
protected:
    // Ticks until the round of `seconds` (started by the start button or a closed dialog)
    // has ended: seconds / 0.02 + 1 ticks reach 0, the next one ends it.
    void runOut(int seconds) { ticks(seconds * 50 + 2); }

    void press(Button *b, int times = 1)
    {
        for (int i = 0; i < times; ++i)
            b->click();
    }

    qsizetype historySize() const
    {
        return HistoricoLutasManager::GetInstance().historicoLutas.listaDeLutas.size();
    }

    void roundWins(int rounds, int roundSeconds)
    {
        setup.ddRegra()->setIndex(1); // World Taekwondo
        setup.iFDuracaoIntervalo()->setText(u"1"_s);
        startFight(rounds, roundSeconds, 1);
        ASSERT_TRUE(board.vitoriaPorRounds());
    }
};
} // namespace

TEST_F(FightRulesTest, TheGapEndsTheFightAtOnceAndNamesTheDecision)
{
    setup.iFPontosVitoria()->setText(u"5"_s);
    startFight(3, 60, 60);
    ticks(500);
    press(board.btAzulChuteGiratorioCabeca()); // 4-0
    press(board.btVermelhoFalta()); // 5-0
    ASSERT_TRUE(board.lutaEncerrada());
    pressOk(u"O vencedor é:\nAzul\nVitória por diferença de pontos"_s);
    EXPECT_EQ(board.decisao(), u"Vitória por diferença de pontos"_s);
    EXPECT_TRUE(board.resultadoVisivel());
    EXPECT_EQ(board.txResultadoVencedor()->text(), u"Azul (Azul)"_s);
    const RegistroLuta kept
        = HistoricoLutasManager::GetInstance().historicoLutas.listaDeLutas.first();
    EXPECT_EQ(kept.vencedor, u"Azul"_s);
    EXPECT_EQ(kept.pontosAzul + u"-"_s + kept.pontosVermelho, u"5-0"_s);
    EXPECT_EQ(kept.regra, u"Livre (alterada)"_s);
    ticks(5000); // no round or interval follows
    EXPECT_TRUE(DialogProbe::dialogs().isEmpty());
    press(board.btVermelhoSoco());
    EXPECT_EQ(red(), u"0"_s);
}

// Blue scores 2, red 1, blue 4 reaches the gap of 5; taking blue's actions back reopens the
// fight where it stood, paused, and goes on back to the start.
TEST_F(FightRulesTest, UndoGoesBackSeveralStepsAcrossAGapDecision)
{
    setup.iFPontosVitoria()->setText(u"5"_s);
    startFight(1, 60, 60);
    press(board.btAzulChuteMeio());
    ticks(100);
    press(board.btVermelhoSoco());
    const qsizetype before = historySize();
    press(board.btAzulChuteGiratorioCabeca());
    pressOk(u"O vencedor é:\nAzul\nVitória por diferença de pontos"_s);
    EXPECT_EQ(historySize(), before + 1);
    const double stoppedAt = board.tempoCorrido();
    EXPECT_EQ(stoppedAt, 0.0);

    press(board.btVermelhoDesfazer()); // 6-0: still a gap win, with the corrected counts
    EXPECT_TRUE(board.lutaEncerrada());
    EXPECT_EQ(
        HistoricoLutasManager::GetInstance().historicoLutas.listaDeLutas.first().pontosVermelho,
        u"0"_s);
    press(board.btAzulDesfazer()); // 2-0: the decision falls
    EXPECT_FALSE(board.lutaEncerrada());
    EXPECT_FALSE(board.resultadoVisivel());
    EXPECT_EQ(historySize(), before);
    EXPECT_TRUE(board.ehPausa());
    EXPECT_EQ(clock(), u"58"_s);
    EXPECT_EQ(blue() + red(), u"20"_s);
    press(board.btAzulDesfazer());
    EXPECT_EQ(blue() + red(), u"00"_s);
    EXPECT_FALSE(board.btAzulDesfazer()->isInteractable());
    press(board.btAzulDesfazer());
    EXPECT_EQ(blue(), u"0"_s);
    EXPECT_TRUE(DialogProbe::dialogs().isEmpty());

    board.btPausa()->click();
    EXPECT_FALSE(board.ehPausa());
    press(board.btVermelhoChuteGiratorioCabeca());
    ticks(2950);
    pressOk(u"O vencedor é:\nVermelho"_s);
}

// The gap counts again after a correction: taking back red's point can reveal blue's lead.
TEST_F(FightRulesTest, ACorrectionThatOpensTheGapEndsTheFight)
{
    setup.iFPontosVitoria()->setText(u"4"_s);
    startFight(1, 60, 60);
    press(board.btVermelhoSoco());
    press(board.btAzulChuteGiratorioCabeca()); // 4-1
    EXPECT_FALSE(board.lutaEncerrada());
    press(board.btVermelhoDesfazer());
    pressOk(u"O vencedor é:\nAzul\nVitória por diferença de pontos"_s);
}

TEST_F(FightRulesTest, ATieGoesToTheGoldenPointThenToTheTable)
{
    setup.iFDuracaoPontoDeOuro()->setText(u"2"_s);
    startFight(1, 1, 1);
    press(board.btAzulSoco());
    press(board.btVermelhoSoco());
    runOut(1);
    pressOk(u"Empate: ponto de ouro"_s);
    EXPECT_EQ(board.fase(), u"ouro"_s);
    ticks(1);
    EXPECT_EQ(clock(), u"2"_s);
    EXPECT_EQ(round(), u"1"_s);
    runOut(2);
    pressOk(u"Decisão dos árbitros"_s);
    EXPECT_EQ(board.fase(), u"decisao"_s);
    ticks(1000);
    EXPECT_TRUE(DialogProbe::dialogs().isEmpty());
    EXPECT_FALSE(board.btAzulSoco()->isInteractable());
    press(board.btAzulSoco());
    EXPECT_EQ(blue(), u"1"_s);
    EXPECT_TRUE(board.btDecisaoAzul()->isInteractable());
    press(board.btDecisaoVermelho());
    pressOk(u"O vencedor é:\nVermelho\nDecisão dos árbitros"_s);
    EXPECT_EQ(board.decisao(), u"Decisão dos árbitros"_s);
    EXPECT_FALSE(board.btDecisaoAzul()->isInteractable());

    // The first to score in the golden-point round wins; a penalty scores for the other side.
    board.btNovaLuta()->click();
    EXPECT_EQ(blue() + red() + round(), u"001"_s);
    runOut(1);
    pressOk(u"Empate: ponto de ouro"_s);
    ticks(10);
    press(board.btAzulFalta());
    pressOk(u"O vencedor é:\nVermelho\nVitória no ponto de ouro"_s);
    const QVariantList rounds = board.resultadosRounds();
    ASSERT_EQ(rounds.size(), 2);
    EXPECT_EQ(rounds[1].toMap().value(u"rotulo"_s).toString(), u"Ponto de ouro"_s);
    EXPECT_EQ(rounds[1].toMap().value(u"vencedor"_s).toString(), u"Vermelho"_s);
    // Taking the golden point back reopens the golden-point round.
    press(board.btAzulDesfazer());
    EXPECT_EQ(board.fase(), u"ouro"_s);
}

// World Taekwondo preset: round 1 to blue on points, round 2 to red because blue reached the
// penalty limit, round 3 to blue by the gap: 2 x 1.
TEST_F(FightRulesTest, RoundWinsTwoRoundsEndTheMatchAndThePenaltyLimitLosesARound)
{
    roundWins(3, 2);
    EXPECT_EQ(setup.iFPontosChuteGiratorioMeioCabeca()->text(), u"4"_s);
    press(board.btAzulChuteGiratorioCabeca()); // 5
    press(board.btVermelhoChuteGiratorioMeio()); // 4
    runOut(2);
    pressOk(u"O vencedor do round 1 é:\nAzul\nVitória por pontos\n\nIntervalo"_s);
    EXPECT_EQ(board.txAzulRounds()->text(), u"Rounds: 1"_s);
    press(board.btAzulSoco()); // a closed round takes nothing more
    EXPECT_EQ(blue(), u"5"_s);
    ticks(50);
    pressOk(u"Lutar"_s);
    EXPECT_EQ(blue() + red(), u"00"_s);
    EXPECT_EQ(round(), u"2"_s);

    press(board.btAzulFalta(), 4);
    EXPECT_EQ(board.txAzulFaltas()->text(), u"Faltas (gam-jeom): 4"_s);
    EXPECT_EQ(board.fase(), u"round"_s);
    press(board.btAzulFalta());
    pressOk(u"O vencedor do round 2 é:\nVermelho\nVitória por punição\n\nIntervalo"_s);
    ticks(50);
    pressOk(u"Lutar"_s);
    EXPECT_EQ(board.txAzulFaltas()->text(), u"Faltas (gam-jeom): 0"_s);

    press(board.btAzulChuteGiratorioCabeca(), 2);
    EXPECT_EQ(board.fase(), u"round"_s);
    press(board.btAzulChuteGiratorioMeio()); // 14-0
    pressOk(u"O vencedor do round 3 é:\nAzul\nVitória por diferença de pontos\n\nO vencedor é:\n"
            u"Azul\nVitória por rounds (2 x 1)"_s);
    EXPECT_EQ(board.decisao(), u"Vitória por rounds (2 x 1)"_s);
    QStringList summary;
    for (const QVariant &row : board.resultadosRounds()) {
        const QVariantMap m = row.toMap();
        summary.append(m.value(u"azul"_s).toString() + u"-"_s + m.value(u"vermelho"_s).toString()
                       + u" "_s + m.value(u"vencedor"_s).toString());
    }
    EXPECT_EQ(summary, (QStringList {u"5-4 Azul"_s, u"0-5 Vermelho"_s, u"14-0 Azul"_s}));

    // Two rounds to one side end the match without the third; a tied round goes to the table.
    board.btNovaLuta()->click();
    press(board.btVermelhoSoco());
    runOut(2);
    pressOkStartingWith(u"O vencedor do round 1 é:\nVermelho"_s);
    ticks(50);
    pressOk(u"Lutar"_s);
    runOut(2);
    pressOk(u"Round 2 empatado\nDecisão dos árbitros"_s);
    EXPECT_EQ(round(), u"2"_s); // the round being decided, not the next one
    press(board.btDecisaoVermelho());
    pressOk(u"O vencedor do round 2 é:\nVermelho\nDecisão dos árbitros\n\nO vencedor é:\nVermelho\n"
            u"Vitória por rounds (2 x 0)"_s);
    EXPECT_TRUE(board.lutaEncerrada());
    EXPECT_EQ(round(), u"2"_s);
}

// In round-wins scoring a correction reaches only the open round, and reopens a round that its
// undone action had decided.
TEST_F(FightRulesTest, UndoReopensARoundDecidedByTheGap)
{
    roundWins(3, 10);
    ticks(100);
    press(board.btAzulChuteGiratorioCabeca(), 2);
    press(board.btAzulChuteMeio()); // 12-0
    pressOk(u"O vencedor do round 1 é:\nAzul\nVitória por diferença de pontos\n\nIntervalo"_s);
    EXPECT_TRUE(board.ehIntervalo());
    ticks(20);
    press(board.btAzulDesfazer());
    EXPECT_EQ(board.fase(), u"round"_s);
    EXPECT_EQ(board.txAzulRounds()->text(), u"Rounds: 0"_s);
    EXPECT_EQ(round(), u"1"_s);
    EXPECT_EQ(clock(), u"8"_s);
    EXPECT_TRUE(board.ehPausa());
    board.btPausa()->click();
    runOut(8);
    pressOk(u"O vencedor do round 1 é:\nAzul\nVitória por pontos\n\nIntervalo"_s);
    ticks(50);
    pressOk(u"Lutar"_s);
    EXPECT_FALSE(board.btAzulDesfazer()->isInteractable()); // round 1 is closed
    press(board.btAzulDesfazer());
    EXPECT_EQ(board.txAzulRounds()->text(), u"Rounds: 1"_s);
}
