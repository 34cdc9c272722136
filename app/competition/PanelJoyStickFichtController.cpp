// SPDX-License-Identifier: MIT
#include "PanelJoyStickFichtController.h"

#include "AppInfo.h"
#include "AudioService.h"
#include "FrameLoop.h"
#include "MessageDialogCreator.h"
#include "PanelCompeticaoController.h"
#include "PanelsController.h"
#include "ToneWav.h"
#include "Widgets.h"

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {
// Steps of 0.02 s do not add up exactly in binary; a phase ends on the tick exact arithmetic
// says, not one later because 60 came out as 59.9999999.
constexpr double kEps = 1e-6;

QString wholeSeconds(double seconds)
{
    return QString::number(qint64(std::trunc(seconds + kEps)));
}

int idx(Lado lado)
{
    return lado == Lado::Vermelho ? 1 : 0;
}

// The scoring buttons' labels, in Tecnica order; init() adds what each gives under the rules.
const QString kTechniqueTexts[6] = {u"Soco"_s,
                                    u"Chute no meio"_s,
                                    u"Giratório no meio"_s,
                                    u"Chute na cabeça"_s,
                                    u"Giratório na cabeça"_s,
                                    u"Falta"_s};
} // namespace

PanelJoyStickFichtController::PanelJoyStickFichtController(QObject *parent)
    : PanelController(parent)
{
    m_btBack->setText(u"Voltar"_s);
    m_btPausa->setText(u"Pausar"_s);
    m_btNovaLuta->setText(u"Nova luta"_s);
    m_btVerPlacar->setText(u"Ver placar"_s);
    m_btResultado->setText(u"Resultado"_s);
    m_timerCountDown->setText(QString());

    using C = PanelJoyStickFichtController;
    static const QString sides[2] = {u"Azul"_s, u"Vermelho"_s};
    static const QString names[6] = {u"Soco"_s,
                                     u"ChuteMeio"_s,
                                     u"ChuteGiratorioMeio"_s,
                                     u"ChuteCabeca"_s,
                                     u"ChuteGiratorioCabeca"_s,
                                     u"Falta"_s};
    for (int s = 0; s < 2; ++s) {
        const Lado lado = s == 0 ? Lado::Azul : Lado::Vermelho;
        for (int t = 0; t < 6; ++t) {
            m_bt[s][t] = Widgets::button(this, u"bt"_s + sides[s] + names[t], kTechniqueTexts[t]);
            connect(m_bt[s][t], &Button::clicked, this,
                    [this, lado, t] { pontuar(lado, Tecnica(t)); });
        }
        m_btDesfazer[s] = Widgets::button(this, u"bt"_s + sides[s] + u"Desfazer"_s, u"Desfazer"_s);
        connect(m_btDesfazer[s], &Button::clicked, this, [this, lado] { desfazer(lado); });
        m_btDecisao[s] = Widgets::button(this, u"btDecisao"_s + sides[s], sides[s]);
        connect(m_btDecisao[s], &Button::clicked, this, [this, lado] { decisaoDosArbitros(lado); });
        m_txPlacar[s] = Widgets::label(this, u"tx"_s + sides[s] + u"Placar"_s);
        m_txFaltas[s] = Widgets::label(this, u"tx"_s + sides[s] + u"Faltas"_s);
        m_txRounds[s] = Widgets::label(this, u"tx"_s + sides[s] + u"Rounds"_s);
        m_txNome[s] = Widgets::label(this, u"txNomeAtleta"_s + sides[s]);
    }
    connect(m_btBack, &Button::clicked, this, &C::onButtonBackClicked);
    connect(m_timerCountDown, &Button::clicked, this, &C::OnbuttonParadaClicked);
    connect(m_btPausa, &Button::clicked, this, &C::OnbuttonParadaClicked);
    connect(m_btNovaLuta, &Button::clicked, this, &C::onButtonNovaLutaClicked);
    connect(m_btVerPlacar, &Button::clicked, this, [this] { setResultadoVisivel(false); });
    connect(m_btResultado, &Button::clicked, this, [this] { setResultadoVisivel(true); });
}

bool PanelJoyStickFichtController::vitoriaPorRounds() const
{
    return PanelCompeticaoController::dadosLuta.vitoriaPorRounds;
}

QString PanelJoyStickFichtController::fase() const
{
    switch (m_fase) {
    case Fase::Round:
        return u"round"_s;
    case Fase::Intervalo:
        return u"intervalo"_s;
    case Fase::PontoDeOuro:
        return u"ouro"_s;
    case Fase::Decisao:
        return u"decisao"_s;
    case Fase::Encerrada:
        return u"encerrada"_s;
    }
    return {};
}

void PanelJoyStickFichtController::init()
{
    const DadosLuta &dados = PanelCompeticaoController::dadosLuta;
    m_ehPausa = false;
    m_fase = Fase::Round;
    m_decisaoDoRound = false;
    m_resultadoVisivel = false;
    m_vencedor.clear();
    m_ladoVencedor = Lado::Nenhum;
    m_decisao.clear();
    m_idLuta.clear();
    m_fecho.reset();
    m_placar.reset();
    m_desfazerDesde = 0;
    m_roundAtual = 0;
    // The first tick takes off a step before anything shows, so the round starts one step long.
    const FrameLoop *loop = FrameLoop::instance();
    m_tempoCorrido = dados.duracaoRound + (loop ? loop->deltaTime() : 0.0);
    showClock();
    m_roundAtual = dados.totalRounds;
    m_txNome[0]->setText(dados.nomeAtletaAzul);
    m_txNome[1]->setText(dados.nomeAtletaVermelho);
    iniciarPeriodo(false);
    // The table sees what each button gives under the rules in force.
    for (auto &side : m_bt) {
        for (int t = 0; t < 5; ++t)
            side[t]->setText(kTechniqueTexts[t] + u" +"_s + QString::number(valor(Tecnica(t))));
        side[5]->setText(kTechniqueTexts[5] + u" (+"_s + QString::number(valor(Tecnica::Falta))
                         + u")"_s);
    }
    m_txResultadoVencedor->setText(QString());
    m_txResultadoDecisao->setText(QString());
    m_txResultadoDataHora->setText(QString());
    refresh();
    showRound();
}

void PanelJoyStickFichtController::iniciarPeriodo(bool ouro)
{
    const qint32 total = PanelCompeticaoController::dadosLuta.totalRounds;
    m_placar.beginPeriod(ouro ? total + 1 : total - m_roundAtual + 1, ouro);
    m_fecho.reset();
    if (vitoriaPorRounds() || ouro)
        m_desfazerDesde = m_placar.actionCount();
}

void PanelJoyStickFichtController::fixedUpdate(double dt)
{
    // A dialog opened by an earlier tick of this same frame has stopped the clock; the loop
    // may still owe this frame more ticks, which must not run behind the dialog.
    if (const FrameLoop *loop = FrameLoop::instance(); loop && loop->timeScale() <= 0.0)
        return;
    if (m_fase == Fase::Encerrada || m_fase == Fase::Decisao)
        return;

    const DadosLuta &dados = PanelCompeticaoController::dadosLuta;
    if (!m_ehPausa)
        m_tempoCorrido += m_fase == Fase::Intervalo ? dt : -dt;

    if (m_tempoCorrido < -kEps) {
        fimDoTempo();
    } else if (m_fase == Fase::Intervalo && m_tempoCorrido + kEps >= dados.duracaoIntervalo) {
        m_fase = Fase::Round;
        m_tempoCorrido = dados.duracaoRound + dt;
        iniciarPeriodo(false);
        tocar(ToneWav::fimDeIntervalo());
        announce(u"Lutar"_s);
        refresh();
    } else {
        showClock();
    }
    showRound();
}

void PanelJoyStickFichtController::OnbuttonParadaClicked()
{
    m_ehPausa = !m_ehPausa;
    refresh();
    falar(m_ehPausa ? u"Pausa"_s : u"Continuando"_s);
}

void PanelJoyStickFichtController::onButtonBackClicked()
{
    if (auto *panels = PanelsController::GetPanelsController())
        panels->ShowPanel(PanelType::PanelCompeticao);
}

void PanelJoyStickFichtController::onButtonNovaLutaClicked()
{
    init();
    falar(u"Nova luta"_s);
}

void PanelJoyStickFichtController::setResultadoVisivel(bool visivel)
{
    if (m_fase != Fase::Encerrada)
        visivel = false;
    if (visivel == m_resultadoVisivel)
        return;
    m_resultadoVisivel = visivel;
    refresh();
}

qint32 PanelJoyStickFichtController::valor(Tecnica tecnica) const
{
    const DadosLuta &d = PanelCompeticaoController::dadosLuta;
    switch (tecnica) {
    case Tecnica::Soco:
        return d.pontosSoco;
    case Tecnica::ChuteMeio:
        return d.pontosChuteMeio;
    case Tecnica::ChuteGiratorioMeio:
        return d.pontosChuteGiratorioMeioCabeca;
    case Tecnica::ChuteCabeca:
        return d.pontosChuteCabeca;
    case Tecnica::ChuteGiratorioCabeca:
        return d.pontosChuteGiratorioCabeca;
    case Tecnica::Falta:
        return d.pontosFalta;
    }
    return 0;
}

bool PanelJoyStickFichtController::podePontuar() const
{
    switch (m_fase) {
    case Fase::Round:
    case Fase::PontoDeOuro:
        return true;
    // Cumulative scoring counts what the table gives during the interval too; a round won on
    // its own is closed once it is over.
    case Fase::Intervalo:
        return !vitoriaPorRounds();
    case Fase::Decisao:
    case Fase::Encerrada:
        return false;
    }
    return false;
}

void PanelJoyStickFichtController::pontuar(Lado lado, Tecnica tecnica)
{
    if (!podePontuar())
        return;
    m_placar.add(lado, tecnica == Tecnica::Falta, valor(tecnica));
    refresh();
    falar(u"Azul "_s + m_txPlacar[0]->text() + u", Vermelho "_s + m_txPlacar[1]->text());
    verificarPontos();
}

void PanelJoyStickFichtController::refresh()
{
    const bool rounds = vitoriaPorRounds();
    for (Lado lado : {Lado::Azul, Lado::Vermelho}) {
        const int s = idx(lado);
        m_txPlacar[s]->setText(QString::number(pontosNoPlacar(lado)));
        m_txFaltas[s]->setText(u"Faltas (gam-jeom): "_s + QString::number(faltasNoPlacar(lado)));
        m_txRounds[s]->setText(rounds ? u"Rounds: "_s + QString::number(roundsVencidos(lado))
                                      : QString());
        for (Button *b : m_bt[s])
            b->setInteractable(podePontuar());
        m_btDesfazer[s]->setInteractable((m_fase != Fase::Encerrada || m_fecho)
                                         && m_fase != Fase::Decisao
                                         && m_placar.canUndo(lado, m_desfazerDesde));
        m_btDecisao[s]->setInteractable(m_fase == Fase::Decisao);
    }
    m_btPausa->setText(m_ehPausa ? u"Continuar"_s : u"Pausar"_s);
    m_btPausa->setInteractable(m_fase != Fase::Encerrada && m_fase != Fase::Decisao);
    m_btResultado->setInteractable(m_fase == Fase::Encerrada);
    switch (m_fase) {
    case Fase::Round:
        m_txFase->setText(u"ROUND "_s + m_txRound->text());
        break;
    case Fase::Intervalo:
        m_txFase->setText(u"INTERVALO"_s);
        break;
    case Fase::PontoDeOuro:
        m_txFase->setText(u"PONTO DE OURO"_s);
        break;
    case Fase::Decisao:
        m_txFase->setText(u"DECISÃO DOS ÁRBITROS"_s);
        break;
    case Fase::Encerrada:
        m_txFase->setText(u"FIM DA LUTA"_s);
        break;
    }
    Q_EMIT stateChanged();
}

qint32 PanelJoyStickFichtController::pontosNoPlacar(Lado lado) const
{
    if (!vitoriaPorRounds())
        return m_placar.totalPontos(lado);
    return m_placar.periodCount() > 0 ? m_placar.period(m_placar.currentPeriod()).pontos(lado) : 0;
}

qint32 PanelJoyStickFichtController::faltasNoPlacar(Lado lado) const
{
    if (!vitoriaPorRounds())
        return m_placar.totalFaltas(lado);
    return m_placar.periodCount() > 0 ? m_placar.period(m_placar.currentPeriod()).faltas(lado) : 0;
}

void PanelJoyStickFichtController::showClock()
{
    m_txContadorBotao->setText(wholeSeconds(std::max(0.0, m_tempoCorrido)));
}

void PanelJoyStickFichtController::showRound()
{
    const qint32 total = PanelCompeticaoController::dadosLuta.totalRounds;
    qint32 round = total - m_roundAtual + 1;
    // Past the rounds that count down (the fight over, the golden point, the table deciding)
    // the label keeps the last round fought rather than naming one that will not come.
    if (m_fase == Fase::Encerrada || m_fase == Fase::PontoDeOuro || m_fase == Fase::Decisao) {
        for (int i = m_placar.currentPeriod(); i >= 0; --i) {
            if (!m_placar.period(i).pontoDeOuro) {
                round = m_placar.period(i).numero;
                break;
            }
        }
        round = std::min(round, total);
    }
    const QString text = QString::number(round);
    if (text != m_txRound->text()) {
        m_txRound->setText(text);
        if (m_fase == Fase::Round)
            m_txFase->setText(u"ROUND "_s + text);
    }
}

void PanelJoyStickFichtController::announce(const QString &text)
{
    MessageDialogCreator::ShowMessageDialog(AppInfo::appName, text, u"Ok"_s);
    falar(text);
}

void PanelJoyStickFichtController::falar(const QString &text)
{
    m_anuncio = text;
    Q_EMIT anuncioChanged();
}

void PanelJoyStickFichtController::tocar(const QByteArray &cue)
{
    if (AudioService *audio = AudioService::instance())
        audio->playCue(cue);
}
