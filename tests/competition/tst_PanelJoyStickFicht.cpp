// SPDX-License-Identifier: MIT
#include "FightFixture.h"
#include "ToneWav.h"

using namespace Qt::StringLiterals;

namespace {
class ScoreboardTest : public FightFixture
{
};
} // namespace

// Round of 60 s starting at 60.02 (one frame's step added): 3001 ticks to reach 0, the 3002nd
// ends it. The interval counts 0.02 per tick and ends on its 3000th.
TEST_F(ScoreboardTest, DefaultFightRunsRoundsIntervalsAndNamesTheWinner)
{
    startFight(3, 60, 60);
    board.btAzulSoco()->click();
    for (int r = 1; r <= 3; ++r) {
        SCOPED_TRACE(r);
        ticks(1);
        EXPECT_EQ(clock(), u"60"_s);
        ticks(1);
        EXPECT_EQ(clock(), u"59"_s);
        ticks(2999);
        EXPECT_EQ(clock(), u"0"_s); // 0 stays up for the last second
        EXPECT_EQ(round(), QString::number(r));
        EXPECT_TRUE(DialogProbe::dialogs().isEmpty());

        ticks(1);
        if (r == 3)
            break;
        EXPECT_EQ(round(), QString::number(r + 1));
        EXPECT_TRUE(board.ehIntervalo());
        ticks(500); // the dialog holds the clock
        EXPECT_EQ(board.tempoCorrido(), 0.0);
        EXPECT_EQ(clock(), u"0"_s);
        pressOk(u"Intervalo"_s);

        ticks(1);
        EXPECT_EQ(clock(), u"0"_s);
        ticks(49);
        EXPECT_EQ(clock(), u"1"_s);
        ticks(2949);
        EXPECT_EQ(clock(), u"59"_s);
        EXPECT_TRUE(DialogProbe::dialogs().isEmpty());
        ticks(1);
        EXPECT_FALSE(board.ehIntervalo());
        const double next = board.tempoCorrido();
        EXPECT_NEAR(next, 60.02, 1e-9);
        ticks(300);
        EXPECT_EQ(board.tempoCorrido(), next);
        EXPECT_EQ(round(), QString::number(r + 1));
        pressOk(u"Lutar"_s);
    }
    pressOk(u"O vencedor é:\nAzul"_s);
    EXPECT_EQ(board.vencedor(), u"Azul"_s);
    EXPECT_EQ(board.decisao(), u"Vitória por pontos"_s);
    // A signal at the end of each round and of each interval.
    EXPECT_EQ(
        audio.cues(),
        (QList<QByteArray> {ToneWav::fimDeRound(), ToneWav::fimDeIntervalo(), ToneWav::fimDeRound(),
                            ToneWav::fimDeIntervalo(), ToneWav::fimDeRound()}));

    // The fight is over: nothing more runs, the result is final.
    ticks(10000);
    EXPECT_TRUE(DialogProbe::dialogs().isEmpty());
    EXPECT_EQ(clock(), u"0"_s);
    EXPECT_EQ(board.tempoCorrido(), 0.0);
    EXPECT_EQ(round(), u"3"_s);
    EXPECT_TRUE(board.lutaEncerrada());
    EXPECT_TRUE(board.resultadoVisivel());
    board.btAzulSoco()->click();
    board.btAzulDesfazer()->click();
    EXPECT_EQ(blue(), u"1"_s);
    board.btBack()->click();
    EXPECT_EQ(panels.GetCurrentPanel(), PanelType::PanelCompeticao);
}

TEST_F(ScoreboardTest, WinnerIsBlueOnlyWithMorePoints)
{
    struct Case
    {
        QList<Button *> presses;
        QString blue, red, winner;
    };
    const QList<Case> cases {
        {{board.btAzulSoco(), board.btAzulChuteGiratorioCabeca(), board.btVermelhoChuteMeio(),
          board.btVermelhoSoco(), board.btAzulFalta()},
         u"5"_s,
         u"4"_s,
         u"Azul"_s},
        {{board.btAzulChuteGiratorioCabeca(), board.btAzulChuteGiratorioMeio(),
          board.btVermelhoChuteGiratorioCabeca(), board.btVermelhoChuteGiratorioMeio(),
          board.btVermelhoSoco()},
         u"7"_s,
         u"8"_s,
         u"Vermelho"_s},
        {{board.btVermelhoFalta()}, u"1"_s, u"0"_s, u"Azul"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.winner.toStdString() + " " + c.blue.toStdString());
        startFight(1, 1, 1);
        for (Button *b : c.presses)
            b->click();
        ticks(52);
        EXPECT_EQ(blue(), c.blue);
        EXPECT_EQ(red(), c.red);
        pressOk(u"O vencedor é:\n"_s + c.winner);
        board.btBack()->click();
    }
}

// The defaults score as the fixed table did; changed values score what the set-up says. Blue
// and red take turns so that no lead reaches the gap.
TEST_F(ScoreboardTest, EachButtonScoresTheSetUpsValueForItsSide)
{
    struct Config
    {
        QStringList values; // punch, body, spinning body, spinning head, penalty, head
        QList<int> expected; // the same order
    };
    const QList<Config> configs {
        {{}, {1, 2, 3, 4, 1, 3}},
        {{u"5"_s, u"6"_s, u"7"_s, u"8"_s, u"2"_s, u"9"_s}, {5, 6, 7, 8, 2, 9}},
    };
    for (const Config &c : configs) {
        SCOPED_TRACE(c.values.join(u',').toStdString());
        if (!c.values.isEmpty()) {
            const QList<InputField *> fields {setup.iFPontosSoco(),
                                              setup.iFPontosChuteMeio(),
                                              setup.iFPontosChuteGiratorioMeioCabeca(),
                                              setup.iFPontosChuteGiratorioCabeca(),
                                              setup.iFPontosFalta(),
                                              setup.iFPontosChuteCabeca()};
            for (int i = 0; i < fields.size(); ++i)
                fields[i]->setText(c.values[i]);
        }
        startFight(3, 60, 60);
        const QList<std::tuple<Button *, Button *, int>> cases {
            {board.btAzulSoco(), board.btVermelhoSoco(), c.expected[0]},
            {board.btAzulChuteMeio(), board.btVermelhoChuteMeio(), c.expected[1]},
            {board.btAzulChuteGiratorioMeio(), board.btVermelhoChuteGiratorioMeio(), c.expected[2]},
            {board.btAzulChuteGiratorioCabeca(), board.btVermelhoChuteGiratorioCabeca(),
             c.expected[3]},
            {board.btAzulChuteCabeca(), board.btVermelhoChuteCabeca(), c.expected[5]},
        };
        for (const auto &[blueButton, redButton, points] : cases) {
            SCOPED_TRACE(blueButton->objectName().toStdString());
            const int b = board.pontosAzul(), r = board.pontosVermelho();
            blueButton->click();
            EXPECT_EQ(blue(), QString::number(b + points));
            EXPECT_EQ(red(), QString::number(r));
            redButton->click();
            EXPECT_EQ(red(), QString::number(r + points));
        }
        // A penalty against one side is the penalty's value for the other.
        const int b = board.pontosAzul(), r = board.pontosVermelho();
        board.btAzulFalta()->click();
        EXPECT_EQ(red(), QString::number(r + c.expected[4]));
        board.btVermelhoFalta()->click();
        EXPECT_EQ(blue(), QString::number(b + c.expected[4]));
        EXPECT_EQ(board.txAzulFaltas()->text(), u"Faltas (gam-jeom): 1"_s);
        EXPECT_FALSE(board.lutaEncerrada());
        board.btBack()->click();
    }

    setup.aplicarRegra(0);
    startFight(3, 60, 60);
    board.btAzulFalta()->click();
    board.btAzulFalta()->click();
    board.btAzulSoco()->click();
    EXPECT_EQ(blue(), u"1"_s);
    EXPECT_EQ(red(), u"2"_s);
}

TEST_F(ScoreboardTest, PauseStopsTheClockInRoundAndInterval)
{
    startFight(2, 10, 3);
    ticks(1);
    board.timerCountDown()->click();
    ticks(1000);
    EXPECT_EQ(clock(), u"10"_s);
    EXPECT_NEAR(board.tempoCorrido(), 10.0, 1e-9);
    board.timerCountDown()->click();
    ticks(50);
    EXPECT_EQ(clock(), u"9"_s);

    ticks(452); // 9.0 s left: 450 ticks to 0, the next ends the round
    pressOk(u"Intervalo"_s);
    ticks(10);
    board.timerCountDown()->click();
    ticks(1000);
    EXPECT_NEAR(board.tempoCorrido(), 0.2, 1e-9);
    EXPECT_TRUE(DialogProbe::dialogs().isEmpty());
    board.btAzulSoco()->click(); // scoring goes on during the pause
    EXPECT_EQ(blue(), u"1"_s);
    board.timerCountDown()->click();
    ticks(139);
    EXPECT_EQ(clock(), u"2"_s);
    EXPECT_TRUE(DialogProbe::dialogs().isEmpty());
    ticks(1);
    pressOk(u"Lutar"_s);
}

TEST_F(ScoreboardTest, LeavingAndComingBackStartsANewFight)
{
    startFight(3, 2, 2);
    board.btAzulChuteMeio()->click();
    board.btVermelhoSoco()->click();
    ticks(102);
    pressOk(u"Intervalo"_s);
    ticks(100);
    pressOk(u"Lutar"_s);
    ticks(10);
    board.timerCountDown()->click();
    EXPECT_EQ(round(), u"2"_s);

    board.btBack()->click();
    EXPECT_EQ(panels.GetCurrentPanel(), PanelType::PanelCompeticao);
    const double left = board.tempoCorrido();
    ticks(1000); // hidden: no ticks
    EXPECT_EQ(board.tempoCorrido(), left);

    setup.btIniciaLuta()->click();
    EXPECT_EQ(round(), u"1"_s);
    EXPECT_EQ(blue(), u"0"_s);
    EXPECT_EQ(red(), u"0"_s);
    EXPECT_EQ(clock(), u"2"_s);
    EXPECT_FALSE(board.ehPausa());
    EXPECT_FALSE(board.ehIntervalo());
    ticks(1);
    EXPECT_NEAR(board.tempoCorrido(), 2.0, 1e-9);
}

// A slow real frame (0.1 s, the cap) owes five ticks; once the first of them has opened the
// interval dialog, the other four must not count the interval behind it.
TEST_F(ScoreboardTest, NoTickRunsBehindADialogOpenedInTheSameFrame)
{
    loop.advanceFrames(1, 0.1);
    startFight(2, 1, 5); // 1.1 s: the 56th tick, first of the 12th frame, ends the round
    loop.advanceFrames(11, 0.1);
    EXPECT_TRUE(DialogProbe::dialogs().isEmpty());
    loop.advanceFrames(1, 0.1);
    ASSERT_EQ(openTexts(), QStringList {u"Intervalo"_s});
    EXPECT_EQ(board.tempoCorrido(), 0.0);
}
