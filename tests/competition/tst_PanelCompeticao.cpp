// SPDX-License-Identifier: MIT
#include "FightFixture.h"

using namespace Qt::StringLiterals;

namespace {
class FightSetupTest : public FightFixture
{
protected:
    struct Field
    {
        InputField *field;
        qint32 DadosLuta::*value;
        QString message;
    };

    QList<Field> fields()
    {
        return {
            {setup.iFTotalRounds(), &DadosLuta::totalRounds,
             u"Total de rounds deve ser preenchido e maior que 0"_s},
            {setup.iFDuracaoRound(), &DadosLuta::duracaoRound,
             u"A Duração dos rounds deve ser preenchido e maior que 0"_s},
            {setup.iFDuracaoIntervalo(), &DadosLuta::duracaoIntervalo,
             u"A Duração do Intervalo deve ser preenchido e maior que 0"_s},
            {setup.iFPontosSoco(), &DadosLuta::pontosSoco,
             u"O Valor do Ponto do Soco deve ser preenchido e maior que 0"_s},
            {setup.iFPontosChuteMeio(), &DadosLuta::pontosChuteMeio,
             u"O Valor do Ponto do Chute no Meio deve ser preenchido e maior que 0."_s},
            {setup.iFPontosChuteGiratorioMeioCabeca(), &DadosLuta::pontosChuteGiratorioMeioCabeca,
             u"O Valor do Ponto do Chute Giratório no Meio ou Chute na Cabeça deve ser preenchido e maior que 0."_s},
            {setup.iFPontosChuteGiratorioCabeca(), &DadosLuta::pontosChuteGiratorioCabeca,
             u"O Valor do Ponto do Chute Giratório na Cabeça deve ser preenchido e maior que 0."_s},
            {setup.iFPontosFalta(), &DadosLuta::pontosFalta,
             u"O Valor da Falta deve ser preenchido e maior que 0."_s},
            {setup.iFPontosVitoria(), &DadosLuta::pontosVitoria,
             u"O Valor da Diferença de pontos para a vitória deve ser preenchido e maior que 0."_s},
        };
    }
};
} // namespace

TEST_F(FightSetupTest, DefaultsStartThreeRoundsOfSixtySeconds)
{
    EXPECT_EQ(setup.iFNomeAtletaAzul()->text(), u"Azul"_s);
    EXPECT_EQ(setup.iFNomeAtletaVermelho()->text(), u"Vermelho"_s);
    setup.btIniciaLuta()->click();

    EXPECT_TRUE(DialogProbe::dialogs().isEmpty());
    EXPECT_EQ(panels.GetCurrentPanel(), PanelType::PanelJoystickFight);
    const DadosLuta &d = PanelCompeticaoController::dadosLuta;
    EXPECT_EQ(d.nomeAtletaAzul, u"Azul"_s);
    EXPECT_EQ(d.nomeAtletaVermelho, u"Vermelho"_s);
    const QList<qint32> numbers {d.totalRounds,
                                 d.duracaoRound,
                                 d.duracaoIntervalo,
                                 d.pontosSoco,
                                 d.pontosChuteMeio,
                                 d.pontosChuteGiratorioMeioCabeca,
                                 d.pontosChuteGiratorioCabeca,
                                 d.pontosFalta,
                                 d.pontosVitoria};
    EXPECT_EQ(numbers, (QList<qint32> {3, 60, 60, 1, 2, 3, 4, 1, 12}));
    EXPECT_EQ(round(), u"1"_s);
    EXPECT_EQ(clock(), u"60"_s);
}

TEST_F(FightSetupTest, EachFieldRefusesWhatIsNotAWholeNumberAboveZero)
{
    setup.btIniciaLuta()->click(); // the record now holds the defaults
    panels.ShowPanel(PanelType::PanelCompeticao);
    const QStringList bad {u"0"_s,    u"00"_s,  u"-3"_s,  u"abc"_s,
                           QString(), u"   "_s, u"2.5"_s, u"99999999999"_s};
    for (const Field &f : fields()) {
        const QString kept = f.field->text();
        const qint32 before = PanelCompeticaoController::dadosLuta.*f.value;
        for (const QString &text : bad) {
            SCOPED_TRACE(QString(f.field->objectName() + u" '"_s + text + u"'"_s).toStdString());
            f.field->setText(text);
            setup.btIniciaLuta()->click();
            EXPECT_EQ(openTexts(), QStringList {f.message});
            EXPECT_EQ(panels.GetCurrentPanel(), PanelType::PanelCompeticao);
            EXPECT_EQ(PanelCompeticaoController::dadosLuta.*f.value, before);
            EXPECT_EQ(f.field->text(), text); // the form is left as it was
            qDeleteAll(DialogProbe::dialogs());
        }
        f.field->setText(u" 5 "_s);
        setup.btIniciaLuta()->click();
        EXPECT_TRUE(DialogProbe::dialogs().isEmpty());
        EXPECT_EQ(PanelCompeticaoController::dadosLuta.*f.value, 5);
        f.field->setText(kept);
        panels.ShowPanel(PanelType::PanelCompeticao);
    }
}

TEST_F(FightSetupTest, OnlyTheLastFailingFieldIsReported)
{
    setup.iFTotalRounds()->setText(QString());
    setup.iFPontosFalta()->setText(QString());
    setup.iFDuracaoRound()->setText(u"90"_s);
    PanelCompeticaoController::dadosLuta.totalRounds = 7;
    setup.btIniciaLuta()->click();
    EXPECT_EQ(openTexts(), QStringList {u"O Valor da Falta deve ser preenchido e maior que 0."_s});
    // Fields that passed are written even though the start was refused.
    EXPECT_EQ(PanelCompeticaoController::dadosLuta.duracaoRound, 90);
    EXPECT_EQ(PanelCompeticaoController::dadosLuta.totalRounds, 7);
}

TEST_F(FightSetupTest, EmptyNamesReachTheScoreboard)
{
    setup.iFNomeAtletaAzul()->setText(QString());
    setup.iFNomeAtletaVermelho()->setText(QString());
    startFight(1, 1, 1);
    EXPECT_EQ(board.txNomeAtletaAzul()->text(), QString());
    board.btVermelhoSoco()->click();
    ticks(52);
    pressOk(u"O vencedor é:\n"_s);
}

TEST_F(FightSetupTest, BackGoesToLoginAndTheFormKeepsItsValues)
{
    setup.iFTotalRounds()->setText(u"5"_s);
    setup.btVoltar()->click();
    EXPECT_EQ(panels.GetCurrentPanel(), PanelType::PanelLogin);
    panels.ShowPanel(PanelType::PanelCompeticao);
    ticks(5);
    EXPECT_EQ(setup.iFTotalRounds()->text(), u"5"_s);
    EXPECT_EQ(setup.iFNomeAtletaAzul()->text(), u"Azul"_s);
}

// The fields beyond the first nine: the head kick and the golden-point round need a number above
// 0; the penalty limit takes 0 for "no limit".
TEST_F(FightSetupTest, TheNewFieldsCheckTheirNumbers)
{
    struct Case
    {
        InputField *field;
        QString text;
        QString message; // empty: passes
    };
    const QList<Case> cases {
        {setup.iFPontosChuteCabeca(), u"0"_s,
         u"O Valor do Ponto do Chute na Cabeça deve ser preenchido e maior que 0."_s},
        {setup.iFDuracaoPontoDeOuro(), QString(),
         u"A Duração do Ponto de Ouro deve ser preenchida e maior que 0."_s},
        {setup.iFLimiteFaltas(), u"-1"_s,
         u"O Limite de Faltas deve ser um número inteiro (0 para sem limite)."_s},
        {setup.iFLimiteFaltas(), u"0"_s, QString()},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.field->objectName().toStdString() + " '" + c.text.toStdString() + "'");
        setup.aplicarRegra(0);
        c.field->setText(c.text);
        setup.btIniciaLuta()->click();
        EXPECT_EQ(openTexts(), c.message.isEmpty() ? QStringList() : QStringList {c.message});
        qDeleteAll(DialogProbe::dialogs());
        panels.ShowPanel(PanelType::PanelCompeticao);
    }
    EXPECT_EQ(PanelCompeticaoController::dadosLuta.limiteFaltas, 0);
}

TEST_F(FightSetupTest, APresetFillsEveryFieldAndStaysEditable)
{
    setup.ddRegra()->setIndex(1);
    const QList<InputField *> fields {
        setup.iFTotalRounds(),       setup.iFDuracaoRound(),
        setup.iFDuracaoIntervalo(),  setup.iFPontosSoco(),
        setup.iFPontosChuteMeio(),   setup.iFPontosChuteGiratorioMeioCabeca(),
        setup.iFPontosChuteCabeca(), setup.iFPontosChuteGiratorioCabeca(),
        setup.iFPontosFalta(),       setup.iFPontosVitoria(),
        setup.iFLimiteFaltas()};
    QStringList values;
    for (InputField *f : fields)
        values.append(f->text());
    EXPECT_EQ(values.join(u','), u"3,120,60,1,2,4,3,5,1,12,5"_s);
    EXPECT_TRUE(setup.tgVitoriaPorRounds()->isOn());
    setup.btIniciaLuta()->click();
    EXPECT_EQ(PanelCompeticaoController::dadosLuta.regra, u"World Taekwondo"_s);
    EXPECT_TRUE(PanelCompeticaoController::dadosLuta.vitoriaPorRounds);

    panels.ShowPanel(PanelType::PanelCompeticao);
    setup.iFDuracaoRound()->setText(u"90"_s);
    setup.btIniciaLuta()->click();
    EXPECT_EQ(PanelCompeticaoController::dadosLuta.regra, u"World Taekwondo (alterada)"_s);
    EXPECT_EQ(PanelCompeticaoController::dadosLuta.duracaoRound, 90);

    panels.ShowPanel(PanelType::PanelCompeticao);
    setup.ddRegra()->setIndex(0);
    EXPECT_EQ(setup.iFDuracaoRound()->text(), u"60"_s);
    EXPECT_FALSE(setup.tgVitoriaPorRounds()->isOn());
}
