// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "FightScore.h"
#include "ModelProperty.h"
#include "PanelController.h"
#include "TextLabel.h"

#include <QDateTime>
#include <QString>
#include <QVariantList>

#include <QtQml/qqmlregistration.h>
#include <optional>

// The fight scoreboard: rounds counted down and intervals counted up on the fixed-rate clock,
// a button per technique and penalty for each side scoring the set-up's values, pause on the
// timer button and on its own button, and the winner at the end. Each announcement is a message
// dialog, and a dialog stops the scaled clock, so the next phase only starts counting once the
// operator has closed it.
//
// A lead of the set-up's gap, or a side reaching the penalty limit, ends the fight at once (the
// round, when rounds are won one by one). A tie after the last round goes to a golden-point
// round, first to score wins; with no score there the table decides. Every scoring action can be
// taken back, side by side, and a decision it caused is taken back with it.
//
// After the winner is named the fight is over: the clock stays at 0, no interval or "Lutar"
// follows, the round label keeps the last round, the result screen shows and the fight is kept
// in the history. Only a correction reopens it.
class PanelJoyStickFichtController : public PanelController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its scene")
    DORVEL_MODEL(Button, btBack)
    Q_PROPERTY(Button *btAzulSoco READ btAzulSoco CONSTANT)
    Q_PROPERTY(Button *btAzulChuteMeio READ btAzulChuteMeio CONSTANT)
    Q_PROPERTY(Button *btAzulChuteGiratorioMeio READ btAzulChuteGiratorioMeio CONSTANT)
    Q_PROPERTY(Button *btAzulChuteCabeca READ btAzulChuteCabeca CONSTANT)
    Q_PROPERTY(Button *btAzulChuteGiratorioCabeca READ btAzulChuteGiratorioCabeca CONSTANT)
    Q_PROPERTY(Button *btAzulFalta READ btAzulFalta CONSTANT)
    Q_PROPERTY(Button *btAzulDesfazer READ btAzulDesfazer CONSTANT)
    Q_PROPERTY(Button *btVermelhoSoco READ btVermelhoSoco CONSTANT)
    Q_PROPERTY(Button *btVermelhoChuteMeio READ btVermelhoChuteMeio CONSTANT)
    Q_PROPERTY(Button *btVermelhoChuteGiratorioMeio READ btVermelhoChuteGiratorioMeio CONSTANT)
    Q_PROPERTY(Button *btVermelhoChuteCabeca READ btVermelhoChuteCabeca CONSTANT)
    Q_PROPERTY(Button *btVermelhoChuteGiratorioCabeca READ btVermelhoChuteGiratorioCabeca CONSTANT)
    Q_PROPERTY(Button *btVermelhoFalta READ btVermelhoFalta CONSTANT)
    Q_PROPERTY(Button *btVermelhoDesfazer READ btVermelhoDesfazer CONSTANT)
    DORVEL_MODEL(Button, btPausa)
    Q_PROPERTY(Button *btDecisaoAzul READ btDecisaoAzul CONSTANT)
    Q_PROPERTY(Button *btDecisaoVermelho READ btDecisaoVermelho CONSTANT)
    DORVEL_MODEL(Button, btNovaLuta)
    DORVEL_MODEL(Button, btVerPlacar)
    DORVEL_MODEL(Button, btResultado)
    Q_PROPERTY(TextLabel *txAzulPlacar READ txAzulPlacar CONSTANT)
    Q_PROPERTY(TextLabel *txVermelhoPlacar READ txVermelhoPlacar CONSTANT)
    Q_PROPERTY(TextLabel *txAzulFaltas READ txAzulFaltas CONSTANT)
    Q_PROPERTY(TextLabel *txVermelhoFaltas READ txVermelhoFaltas CONSTANT)
    Q_PROPERTY(TextLabel *txAzulRounds READ txAzulRounds CONSTANT)
    Q_PROPERTY(TextLabel *txVermelhoRounds READ txVermelhoRounds CONSTANT)
    DORVEL_MODEL(TextLabel, txContadorBotao)
    DORVEL_MODEL(TextLabel, txRound)
    DORVEL_MODEL(TextLabel, txFase)
    Q_PROPERTY(TextLabel *txNomeAtletaAzul READ txNomeAtletaAzul CONSTANT)
    Q_PROPERTY(TextLabel *txNomeAtletaVermelho READ txNomeAtletaVermelho CONSTANT)
    DORVEL_MODEL(TextLabel, txResultadoVencedor)
    DORVEL_MODEL(TextLabel, txResultadoDecisao)
    DORVEL_MODEL(TextLabel, txResultadoDataHora)
    DORVEL_MODEL(Button, timerCountDown)
    Q_PROPERTY(bool ehPausa READ ehPausa NOTIFY stateChanged)
    Q_PROPERTY(bool ehIntervalo READ ehIntervalo NOTIFY stateChanged)
    Q_PROPERTY(bool lutaEncerrada READ lutaEncerrada NOTIFY stateChanged)
    Q_PROPERTY(QString fase READ fase NOTIFY stateChanged)
    Q_PROPERTY(bool vitoriaPorRounds READ vitoriaPorRounds NOTIFY stateChanged)
    Q_PROPERTY(bool resultadoVisivel READ resultadoVisivel NOTIFY stateChanged)
    Q_PROPERTY(QVariantList resultadosRounds READ resultadosRounds NOTIFY stateChanged)
    Q_PROPERTY(QString anuncio READ anuncio NOTIFY anuncioChanged)
public:
    enum class Fase { Round, Intervalo, PontoDeOuro, Decisao, Encerrada };
    enum class Tecnica {
        Soco,
        ChuteMeio,
        ChuteGiratorioMeio,
        ChuteCabeca,
        ChuteGiratorioCabeca,
        Falta
    };

    explicit PanelJoyStickFichtController(QObject *parent = nullptr);

    Button *btAzulSoco() const { return m_bt[0][0]; }
    Button *btAzulChuteMeio() const { return m_bt[0][1]; }
    Button *btAzulChuteGiratorioMeio() const { return m_bt[0][2]; }
    Button *btAzulChuteCabeca() const { return m_bt[0][3]; }
    Button *btAzulChuteGiratorioCabeca() const { return m_bt[0][4]; }
    Button *btAzulFalta() const { return m_bt[0][5]; }
    Button *btAzulDesfazer() const { return m_btDesfazer[0]; }
    Button *btVermelhoSoco() const { return m_bt[1][0]; }
    Button *btVermelhoChuteMeio() const { return m_bt[1][1]; }
    Button *btVermelhoChuteGiratorioMeio() const { return m_bt[1][2]; }
    Button *btVermelhoChuteCabeca() const { return m_bt[1][3]; }
    Button *btVermelhoChuteGiratorioCabeca() const { return m_bt[1][4]; }
    Button *btVermelhoFalta() const { return m_bt[1][5]; }
    Button *btVermelhoDesfazer() const { return m_btDesfazer[1]; }
    Button *btDecisaoAzul() const { return m_btDecisao[0]; }
    Button *btDecisaoVermelho() const { return m_btDecisao[1]; }
    TextLabel *txAzulPlacar() const { return m_txPlacar[0]; }
    TextLabel *txVermelhoPlacar() const { return m_txPlacar[1]; }
    TextLabel *txAzulFaltas() const { return m_txFaltas[0]; }
    TextLabel *txVermelhoFaltas() const { return m_txFaltas[1]; }
    TextLabel *txAzulRounds() const { return m_txRounds[0]; }
    TextLabel *txVermelhoRounds() const { return m_txRounds[1]; }
    TextLabel *txNomeAtletaAzul() const { return m_txNome[0]; }
    TextLabel *txNomeAtletaVermelho() const { return m_txNome[1]; }

    bool ehPausa() const { return m_ehPausa; }
    bool ehIntervalo() const { return m_fase == Fase::Intervalo; }
    bool lutaEncerrada() const { return m_fase == Fase::Encerrada; }
    Fase faseAtual() const { return m_fase; }
    QString fase() const;
    bool vitoriaPorRounds() const;
    bool resultadoVisivel() const { return m_resultadoVisivel; }
    QVariantList resultadosRounds() const;
    QString anuncio() const { return m_anuncio; }
    QString vencedor() const { return m_vencedor; }
    QString decisao() const { return m_decisao; }
    qint32 roundAtual() const { return m_roundAtual; }
    qint32 pontosAzul() const { return pontosNoPlacar(Lado::Azul); }
    qint32 pontosVermelho() const { return pontosNoPlacar(Lado::Vermelho); }
    double tempoCorrido() const { return m_tempoCorrido; }
    const FightScore &placar() const { return m_placar; }

    Q_INVOKABLE void OnbuttonParadaClicked();
    Q_INVOKABLE void onButtonBackClicked();
    Q_INVOKABLE void onButtonAzulSocoClicked() { pontuar(Lado::Azul, Tecnica::Soco); }
    Q_INVOKABLE void onButtonAzulChuteMeioClicked() { pontuar(Lado::Azul, Tecnica::ChuteMeio); }
    Q_INVOKABLE void onButtonAzulChuteGiratorioMeioClicked()
    {
        pontuar(Lado::Azul, Tecnica::ChuteGiratorioMeio);
    }
    Q_INVOKABLE void onButtonAzulChuteCabecaClicked() { pontuar(Lado::Azul, Tecnica::ChuteCabeca); }
    Q_INVOKABLE void onButtonAzulChuteGiratorioCabecaClicked()
    {
        pontuar(Lado::Azul, Tecnica::ChuteGiratorioCabeca);
    }
    // A penalty never takes points away: it gives the set-up's penalty value to the other side.
    Q_INVOKABLE void onButtonAzulFaltaClicked() { pontuar(Lado::Azul, Tecnica::Falta); }
    Q_INVOKABLE void onButtonVermelhoSocoClicked() { pontuar(Lado::Vermelho, Tecnica::Soco); }
    Q_INVOKABLE void onButtonVermelhoChuteMeioClicked()
    {
        pontuar(Lado::Vermelho, Tecnica::ChuteMeio);
    }
    Q_INVOKABLE void onButtonVermelhoChuteGiratorioMeioClicked()
    {
        pontuar(Lado::Vermelho, Tecnica::ChuteGiratorioMeio);
    }
    Q_INVOKABLE void onButtonVermelhoChuteCabecaClicked()
    {
        pontuar(Lado::Vermelho, Tecnica::ChuteCabeca);
    }
    Q_INVOKABLE void onButtonVermelhoChuteGiratorioCabecaClicked()
    {
        pontuar(Lado::Vermelho, Tecnica::ChuteGiratorioCabeca);
    }
    Q_INVOKABLE void onButtonVermelhoFaltaClicked() { pontuar(Lado::Vermelho, Tecnica::Falta); }
    Q_INVOKABLE void desfazer(Lado lado);
    Q_INVOKABLE void decisaoDosArbitros(Lado lado);
    Q_INVOKABLE void onButtonNovaLutaClicked();
    Q_INVOKABLE void setResultadoVisivel(bool visivel);

    void start() override { init(); }
    void fixedUpdate(double dt) override;

Q_SIGNALS:
    void stateChanged();
    void anuncioChanged();

protected:
    void onShown() override { init(); }

private:
    // What ended a period on a scoring action, kept so that taking that action back can put
    // the fight back where it stood.
    struct FechoPorPontos
    {
        Fase fase;
        double tempo;
        qint32 roundAtual;
        int periodo;
    };
    struct Decisao
    {
        Lado vencedor;
        QString texto;
    };

    void init();
    void pontuar(Lado lado, Tecnica tecnica);
    qint32 valor(Tecnica tecnica) const;
    bool podePontuar() const;
    // The decision the points of the open period (the fight, in cumulative scoring) call for.
    std::optional<Decisao> decisaoPorPontos(int periodo) const;
    void verificarPontos();
    void fimDoTempo();
    void fecharPorPontos(const Decisao &d);
    void roundVencido(Lado lado, const QString &decisao, const QString &previo);
    void pontoDeOuro(const QString &previo);
    void encerrar(Lado lado, const QString &decisao, const QString &texto);
    void reabrir();
    void iniciarPeriodo(bool ouro);
    void guardarNoHistorico();
    qint32 roundsVencidos(Lado lado) const;
    // What the scoreboard shows for `lado`: the open period's count when rounds are won one by
    // one, the whole fight's otherwise.
    qint32 pontosNoPlacar(Lado lado) const;
    qint32 faltasNoPlacar(Lado lado) const;
    QString nome(Lado lado) const;
    QString textoRound(int periodo, Lado lado, const QString &decisao) const;

    void refresh();
    void showClock();
    void showRound();
    void announce(const QString &text);
    void falar(const QString &text);
    void tocar(const QByteArray &cue);

    Button *m_bt[2][6];
    Button *m_btDesfazer[2];
    Button *m_btDecisao[2];
    TextLabel *m_txPlacar[2];
    TextLabel *m_txFaltas[2];
    TextLabel *m_txRounds[2];
    TextLabel *m_txNome[2];

    bool m_ehPausa = false;
    Fase m_fase = Fase::Round;
    bool m_decisaoDoRound = false; // the table decides a tied round, not the fight
    bool m_resultadoVisivel = false;
    QString m_vencedor;
    Lado m_ladoVencedor = Lado::Nenhum;
    QString m_decisao;
    QString m_anuncio;
    QString m_idLuta;
    QDateTime m_fim;
    qint32 m_roundAtual = 0;
    // Seconds: left in the round, or elapsed in the interval. A double, so that thousands of
    // 0.02 s steps still end a phase on the tick the arithmetic says.
    double m_tempoCorrido = 0.0;
    FightScore m_placar;
    // Corrections reach actions from this index on: the open period's in round-wins scoring,
    // the whole fight's in cumulative scoring.
    qsizetype m_desfazerDesde = 0;
    std::optional<FechoPorPontos> m_fecho;
};
