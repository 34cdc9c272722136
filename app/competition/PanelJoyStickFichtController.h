// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "PanelController.h"
#include "TextLabel.h"

#include <QString>

// The fight scoreboard: rounds counted down and intervals counted up on the fixed-rate clock,
// ten scoring buttons, pause on the timer button, and the winner after the last round. Each
// announcement is a message dialog, and a dialog stops the scaled clock, so the next phase only
// starts counting once the operator has closed it.
//
// After the winner is named the fight is over: the clock stays at 0, no interval or "Lutar"
// follows, the round label keeps the last round, scoring and pause still work, back leaves.
class PanelJoyStickFichtController : public PanelController
{
    Q_OBJECT
    Q_PROPERTY(Button *btBack READ btBack CONSTANT)
    Q_PROPERTY(Button *btAzulSoco READ btAzulSoco CONSTANT)
    Q_PROPERTY(Button *btAzulChuteMeio READ btAzulChuteMeio CONSTANT)
    Q_PROPERTY(Button *btAzulChuteGiratorioMeio READ btAzulChuteGiratorioMeio CONSTANT)
    Q_PROPERTY(Button *btAzulChuteGiratorioCabeca READ btAzulChuteGiratorioCabeca CONSTANT)
    Q_PROPERTY(Button *btAzulFalta READ btAzulFalta CONSTANT)
    Q_PROPERTY(Button *btVermelhoSoco READ btVermelhoSoco CONSTANT)
    Q_PROPERTY(Button *btVermelhoChuteMeio READ btVermelhoChuteMeio CONSTANT)
    Q_PROPERTY(Button *btVermelhoChuteGiratorioMeio READ btVermelhoChuteGiratorioMeio CONSTANT)
    Q_PROPERTY(Button *btVermelhoChuteGiratorioCabeca READ btVermelhoChuteGiratorioCabeca CONSTANT)
    Q_PROPERTY(Button *btVermelhoFalta READ btVermelhoFalta CONSTANT)
    Q_PROPERTY(TextLabel *txAzulPlacar READ txAzulPlacar CONSTANT)
    Q_PROPERTY(TextLabel *txVermelhoPlacar READ txVermelhoPlacar CONSTANT)
    Q_PROPERTY(TextLabel *txContadorBotao READ txContadorBotao CONSTANT)
    Q_PROPERTY(TextLabel *txRound READ txRound CONSTANT)
    Q_PROPERTY(TextLabel *txNomeAtletaAzul READ txNomeAtletaAzul CONSTANT)
    Q_PROPERTY(TextLabel *txNomeAtletaVermelho READ txNomeAtletaVermelho CONSTANT)
    Q_PROPERTY(Button *timerCountDown READ timerCountDown CONSTANT)
    Q_PROPERTY(bool ehPausa READ ehPausa NOTIFY stateChanged)
    Q_PROPERTY(bool ehIntervalo READ ehIntervalo NOTIFY stateChanged)
    Q_PROPERTY(bool lutaEncerrada READ lutaEncerrada NOTIFY stateChanged)
public:
    explicit PanelJoyStickFichtController(QObject *parent = nullptr);

    Button *btBack() const { return m_btBack; }
    Button *btAzulSoco() const { return m_btAzulSoco; }
    Button *btAzulChuteMeio() const { return m_btAzulChuteMeio; }
    Button *btAzulChuteGiratorioMeio() const { return m_btAzulChuteGiratorioMeio; }
    Button *btAzulChuteGiratorioCabeca() const { return m_btAzulChuteGiratorioCabeca; }
    Button *btAzulFalta() const { return m_btAzulFalta; }
    Button *btVermelhoSoco() const { return m_btVermelhoSoco; }
    Button *btVermelhoChuteMeio() const { return m_btVermelhoChuteMeio; }
    Button *btVermelhoChuteGiratorioMeio() const { return m_btVermelhoChuteGiratorioMeio; }
    Button *btVermelhoChuteGiratorioCabeca() const { return m_btVermelhoChuteGiratorioCabeca; }
    Button *btVermelhoFalta() const { return m_btVermelhoFalta; }
    TextLabel *txAzulPlacar() const { return m_txAzulPlacar; }
    TextLabel *txVermelhoPlacar() const { return m_txVermelhoPlacar; }
    TextLabel *txContadorBotao() const { return m_txContadorBotao; }
    TextLabel *txRound() const { return m_txRound; }
    TextLabel *txNomeAtletaAzul() const { return m_txNomeAtletaAzul; }
    TextLabel *txNomeAtletaVermelho() const { return m_txNomeAtletaVermelho; }
    Button *timerCountDown() const { return m_timerCountDown; }

    bool ehPausa() const { return m_ehPausa; }
    bool ehIntervalo() const { return m_ehIntervalo; }
    bool lutaEncerrada() const { return m_lutaEncerrada; }
    QString vencedor() const { return m_vencedor; }
    qint32 roundAtual() const { return m_roundAtual; }
    qint32 pontosAzul() const { return m_pontosAzul; }
    qint32 pontosVermelho() const { return m_pontosVermelho; }
    double tempoCorrido() const { return m_tempoCorrido; }

    Q_INVOKABLE void OnbuttonParadaClicked();
    Q_INVOKABLE void onButtonBackClicked();
    Q_INVOKABLE void onButtonAzulSocoClicked() { eventoPreenchePlacar(kAzul, 1); }
    Q_INVOKABLE void onButtonAzulChuteMeioClicked() { eventoPreenchePlacar(kAzul, 2); }
    Q_INVOKABLE void onButtonAzulChuteGiratorioMeioClicked() { eventoPreenchePlacar(kAzul, 3); }
    Q_INVOKABLE void onButtonAzulChuteGiratorioCabecaClicked() { eventoPreenchePlacar(kAzul, 4); }
    // A penalty never takes points away: it gives one to the other side.
    Q_INVOKABLE void onButtonAzulFaltaClicked() { eventoPreenchePlacar(kVermelho, 1); }
    Q_INVOKABLE void onButtonVermelhoSocoClicked() { eventoPreenchePlacar(kVermelho, 1); }
    Q_INVOKABLE void onButtonVermelhoChuteMeioClicked() { eventoPreenchePlacar(kVermelho, 2); }
    Q_INVOKABLE void onButtonVermelhoChuteGiratorioMeioClicked() { eventoPreenchePlacar(kVermelho, 3); }
    Q_INVOKABLE void onButtonVermelhoChuteGiratorioCabecaClicked() { eventoPreenchePlacar(kVermelho, 4); }
    Q_INVOKABLE void onButtonVermelhoFaltaClicked() { eventoPreenchePlacar(kAzul, 1); }

    void start() override { init(); }
    void fixedUpdate(double dt) override;

Q_SIGNALS:
    void stateChanged();

protected:
    void onShown() override { init(); }

private:
    static inline const QString kAzul = QStringLiteral("AZUL");
    static inline const QString kVermelho = QStringLiteral("VERMELHO");

    void init();
    void eventoPreenchePlacar(const QString &cor, qint32 valor);
    void showClock();
    void showRound();
    void announce(const QString &text);

    Button *m_btBack;
    Button *m_btAzulSoco;
    Button *m_btAzulChuteMeio;
    Button *m_btAzulChuteGiratorioMeio;
    Button *m_btAzulChuteGiratorioCabeca;
    Button *m_btAzulFalta;
    Button *m_btVermelhoSoco;
    Button *m_btVermelhoChuteMeio;
    Button *m_btVermelhoChuteGiratorioMeio;
    Button *m_btVermelhoChuteGiratorioCabeca;
    Button *m_btVermelhoFalta;
    TextLabel *m_txAzulPlacar;
    TextLabel *m_txVermelhoPlacar;
    TextLabel *m_txContadorBotao;
    TextLabel *m_txRound;
    TextLabel *m_txNomeAtletaAzul;
    TextLabel *m_txNomeAtletaVermelho;
    Button *m_timerCountDown;

    bool m_ehPausa = false;
    bool m_ehIntervalo = false;
    bool m_ehFinal = false;
    bool m_lutaEncerrada = false;
    QString m_vencedor;
    qint32 m_roundAtual = 0;
    qint32 m_pontosAzul = 0;
    qint32 m_pontosVermelho = 0;
    // Seconds: left in the round, or elapsed in the interval. A double, so that thousands of
    // 0.02 s steps still end a phase on the tick the arithmetic says.
    double m_tempoCorrido = 0.0;
};
