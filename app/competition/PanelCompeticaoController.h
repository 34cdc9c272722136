// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "DadosLuta.h"
#include "Dropdown.h"
#include "InputField.h"
#include "PanelController.h"
#include "Toggle.h"

#include <QString>
#include <QVariantList>

// The fight set-up: athletes' names, a rules preset, rounds, durations and point values. Checks
// the numbers and opens the scoreboard; also shows the fight history and exports it. Works
// without the server.
class PanelCompeticaoController : public PanelController
{
    Q_OBJECT
    Q_PROPERTY(Button *btIniciaLuta READ btIniciaLuta CONSTANT)
    Q_PROPERTY(Button *btVoltar READ btVoltar CONSTANT)
    Q_PROPERTY(InputField *iFNomeAtletaAzul READ iFNomeAtletaAzul CONSTANT)
    Q_PROPERTY(InputField *iFNomeAtletaVermelho READ iFNomeAtletaVermelho CONSTANT)
    Q_PROPERTY(InputField *iFTotalRounds READ iFTotalRounds CONSTANT)
    Q_PROPERTY(InputField *iFDuracaoRound READ iFDuracaoRound CONSTANT)
    Q_PROPERTY(InputField *iFDuracaoIntervalo READ iFDuracaoIntervalo CONSTANT)
    Q_PROPERTY(InputField *iFPontosSoco READ iFPontosSoco CONSTANT)
    Q_PROPERTY(InputField *iFPontosChuteMeio READ iFPontosChuteMeio CONSTANT)
    Q_PROPERTY(
        InputField *iFPontosChuteGiratorioMeioCabeca READ iFPontosChuteGiratorioMeioCabeca CONSTANT)
    Q_PROPERTY(InputField *iFPontosChuteGiratorioCabeca READ iFPontosChuteGiratorioCabeca CONSTANT)
    Q_PROPERTY(InputField *iFPontosFalta READ iFPontosFalta CONSTANT)
    Q_PROPERTY(InputField *iFPontosVitoria READ iFPontosVitoria CONSTANT)
    Q_PROPERTY(InputField *iFPontosChuteCabeca READ iFPontosChuteCabeca CONSTANT)
    Q_PROPERTY(InputField *iFDuracaoPontoDeOuro READ iFDuracaoPontoDeOuro CONSTANT)
    Q_PROPERTY(InputField *iFLimiteFaltas READ iFLimiteFaltas CONSTANT)
    Q_PROPERTY(Toggle *tgVitoriaPorRounds READ tgVitoriaPorRounds CONSTANT)
    Q_PROPERTY(Dropdown *ddRegra READ ddRegra CONSTANT)
    Q_PROPERTY(Button *btHistorico READ btHistorico CONSTANT)
    Q_PROPERTY(Button *btExportarCsv READ btExportarCsv CONSTANT)
    Q_PROPERTY(Button *btFecharHistorico READ btFecharHistorico CONSTANT)
    Q_PROPERTY(bool historicoVisivel READ historicoVisivel NOTIFY historicoChanged)
    Q_PROPERTY(QVariantList historico READ historico NOTIFY historicoChanged)
public:
    // The one fight record of the app, kept for the whole run.
    static DadosLuta dadosLuta;

    explicit PanelCompeticaoController(QObject *parent = nullptr);

    Button *btIniciaLuta() const { return m_btIniciaLuta; }
    Button *btVoltar() const { return m_btVoltar; }
    InputField *iFNomeAtletaAzul() const { return m_iFNomeAtletaAzul; }
    InputField *iFNomeAtletaVermelho() const { return m_iFNomeAtletaVermelho; }
    InputField *iFTotalRounds() const { return m_iFTotalRounds; }
    InputField *iFDuracaoRound() const { return m_iFDuracaoRound; }
    InputField *iFDuracaoIntervalo() const { return m_iFDuracaoIntervalo; }
    InputField *iFPontosSoco() const { return m_iFPontosSoco; }
    InputField *iFPontosChuteMeio() const { return m_iFPontosChuteMeio; }
    InputField *iFPontosChuteGiratorioMeioCabeca() const
    {
        return m_iFPontosChuteGiratorioMeioCabeca;
    }
    InputField *iFPontosChuteGiratorioCabeca() const { return m_iFPontosChuteGiratorioCabeca; }
    InputField *iFPontosFalta() const { return m_iFPontosFalta; }
    InputField *iFPontosVitoria() const { return m_iFPontosVitoria; }
    InputField *iFPontosChuteCabeca() const { return m_iFPontosChuteCabeca; }
    InputField *iFDuracaoPontoDeOuro() const { return m_iFDuracaoPontoDeOuro; }
    InputField *iFLimiteFaltas() const { return m_iFLimiteFaltas; }
    Toggle *tgVitoriaPorRounds() const { return m_tgVitoriaPorRounds; }
    Dropdown *ddRegra() const { return m_ddRegra; }
    Button *btHistorico() const { return m_btHistorico; }
    Button *btExportarCsv() const { return m_btExportarCsv; }
    Button *btFecharHistorico() const { return m_btFecharHistorico; }
    bool historicoVisivel() const { return m_historicoVisivel; }
    QVariantList historico() const;

    Q_INVOKABLE void onButtonIniciaLutaClicked();
    Q_INVOKABLE void onButtonVoltarClicked();
    Q_INVOKABLE void aplicarRegra(int index);
    Q_INVOKABLE void onButtonHistoricoClicked();
    Q_INVOKABLE void onButtonExportarCsvClicked();
    Q_INVOKABLE void onButtonFecharHistoricoClicked();

    // Names and defaults, once before the panel's first frame; later showings keep what the
    // fields hold.
    void start() override;

Q_SIGNALS:
    void historicoChanged();

private:
    void init();

    Button *m_btIniciaLuta;
    Button *m_btVoltar;
    InputField *m_iFNomeAtletaAzul;
    InputField *m_iFNomeAtletaVermelho;
    InputField *m_iFTotalRounds;
    InputField *m_iFDuracaoRound;
    InputField *m_iFDuracaoIntervalo;
    InputField *m_iFPontosSoco;
    InputField *m_iFPontosChuteMeio;
    InputField *m_iFPontosChuteGiratorioMeioCabeca;
    InputField *m_iFPontosChuteGiratorioCabeca;
    InputField *m_iFPontosFalta;
    InputField *m_iFPontosVitoria;
    InputField *m_iFPontosChuteCabeca;
    InputField *m_iFDuracaoPontoDeOuro;
    InputField *m_iFLimiteFaltas;
    Toggle *m_tgVitoriaPorRounds;
    Dropdown *m_ddRegra;
    Button *m_btHistorico;
    Button *m_btExportarCsv;
    Button *m_btFecharHistorico;
    bool m_historicoVisivel = false;
};
