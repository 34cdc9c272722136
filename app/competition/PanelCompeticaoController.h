// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "DadosLuta.h"
#include "Dropdown.h"
#include "InputField.h"
#include "ModelProperty.h"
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
    DORVEL_MODEL(Button, btIniciaLuta)
    DORVEL_MODEL(Button, btVoltar)
    DORVEL_MODEL(InputField, iFNomeAtletaAzul)
    DORVEL_MODEL(InputField, iFNomeAtletaVermelho)
    DORVEL_MODEL(InputField, iFTotalRounds)
    DORVEL_MODEL(InputField, iFDuracaoRound)
    DORVEL_MODEL(InputField, iFDuracaoIntervalo)
    DORVEL_MODEL(InputField, iFPontosSoco)
    DORVEL_MODEL(InputField, iFPontosChuteMeio)
    DORVEL_MODEL(InputField, iFPontosChuteGiratorioMeioCabeca)
    DORVEL_MODEL(InputField, iFPontosChuteGiratorioCabeca)
    DORVEL_MODEL(InputField, iFPontosFalta)
    DORVEL_MODEL(InputField, iFPontosVitoria)
    DORVEL_MODEL(InputField, iFPontosChuteCabeca)
    DORVEL_MODEL(InputField, iFDuracaoPontoDeOuro)
    DORVEL_MODEL(InputField, iFLimiteFaltas)
    DORVEL_MODEL(Toggle, tgVitoriaPorRounds)
    DORVEL_MODEL(Dropdown, ddRegra)
    DORVEL_MODEL(Button, btHistorico)
    DORVEL_MODEL(Button, btExportarCsv)
    DORVEL_MODEL(Button, btFecharHistorico)
    Q_PROPERTY(bool historicoVisivel READ historicoVisivel NOTIFY historicoChanged)
    Q_PROPERTY(QVariantList historico READ historico NOTIFY historicoChanged)
public:
    // The one fight record of the app, kept for the whole run.
    static DadosLuta dadosLuta;

    explicit PanelCompeticaoController(QObject *parent = nullptr);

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

    bool m_historicoVisivel = false;
};
