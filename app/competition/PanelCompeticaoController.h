// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "DadosLuta.h"
#include "InputField.h"
#include "PanelController.h"

#include <QString>

// The fight set-up: athletes' names, rounds, durations and point values. Checks the nine numbers
// and opens the scoreboard. Works without the server.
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
    Q_PROPERTY(InputField *iFPontosChuteGiratorioMeioCabeca READ iFPontosChuteGiratorioMeioCabeca
                   CONSTANT)
    Q_PROPERTY(InputField *iFPontosChuteGiratorioCabeca READ iFPontosChuteGiratorioCabeca CONSTANT)
    Q_PROPERTY(InputField *iFPontosFalta READ iFPontosFalta CONSTANT)
    Q_PROPERTY(InputField *iFPontosVitoria READ iFPontosVitoria CONSTANT)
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
    InputField *iFPontosChuteGiratorioMeioCabeca() const { return m_iFPontosChuteGiratorioMeioCabeca; }
    InputField *iFPontosChuteGiratorioCabeca() const { return m_iFPontosChuteGiratorioCabeca; }
    InputField *iFPontosFalta() const { return m_iFPontosFalta; }
    InputField *iFPontosVitoria() const { return m_iFPontosVitoria; }

    Q_INVOKABLE void onButtonIniciaLutaClicked();
    Q_INVOKABLE void onButtonVoltarClicked();

    // Names and defaults, once before the panel's first frame; later showings keep what the
    // fields hold.
    void start() override;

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
};
