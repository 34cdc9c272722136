// SPDX-License-Identifier: MIT
#include "PanelJoyStickFichtController.h"

#include "AppInfo.h"
#include "FrameLoop.h"
#include "MessageDialogCreator.h"
#include "PanelCompeticaoController.h"
#include "PanelsController.h"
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
} // namespace

PanelJoyStickFichtController::PanelJoyStickFichtController(QObject *parent)
    : PanelController(parent)
    , m_btBack(Widgets::button(this, u"btBack"_s, u"Voltar"_s))
    , m_btAzulSoco(Widgets::button(this, u"btAzulSoco"_s, u"Soco"_s))
    , m_btAzulChuteMeio(Widgets::button(this, u"btAzulChuteMeio"_s, u"Chute no meio"_s))
    , m_btAzulChuteGiratorioMeio(
          Widgets::button(this, u"btAzulChuteGiratorioMeio"_s, u"Giratório no meio"_s))
    , m_btAzulChuteGiratorioCabeca(
          Widgets::button(this, u"btAzulChuteGiratorioCabeca"_s, u"Giratório na cabeça"_s))
    , m_btAzulFalta(Widgets::button(this, u"btAzulFalta"_s, u"Falta"_s))
    , m_btVermelhoSoco(Widgets::button(this, u"btVermelhoSoco"_s, u"Soco"_s))
    , m_btVermelhoChuteMeio(Widgets::button(this, u"btVermelhoChuteMeio"_s, u"Chute no meio"_s))
    , m_btVermelhoChuteGiratorioMeio(
          Widgets::button(this, u"btVermelhoChuteGiratorioMeio"_s, u"Giratório no meio"_s))
    , m_btVermelhoChuteGiratorioCabeca(
          Widgets::button(this, u"btVermelhoChuteGiratorioCabeca"_s, u"Giratório na cabeça"_s))
    , m_btVermelhoFalta(Widgets::button(this, u"btVermelhoFalta"_s, u"Falta"_s))
    , m_txAzulPlacar(Widgets::label(this, u"txAzulPlacar"_s))
    , m_txVermelhoPlacar(Widgets::label(this, u"txVermelhoPlacar"_s))
    , m_txContadorBotao(Widgets::label(this, u"txContadorBotao"_s))
    , m_txRound(Widgets::label(this, u"txRound"_s))
    , m_txNomeAtletaAzul(Widgets::label(this, u"txNomeAtletaAzul"_s))
    , m_txNomeAtletaVermelho(Widgets::label(this, u"txNomeAtletaVermelho"_s))
    , m_timerCountDown(Widgets::button(this, u"timerCountDown"_s, QString()))
{
    using C = PanelJoyStickFichtController;
    connect(m_btBack, &Button::clicked, this, &C::onButtonBackClicked);
    connect(m_timerCountDown, &Button::clicked, this, &C::OnbuttonParadaClicked);
    connect(m_btAzulSoco, &Button::clicked, this, &C::onButtonAzulSocoClicked);
    connect(m_btAzulChuteMeio, &Button::clicked, this, &C::onButtonAzulChuteMeioClicked);
    connect(m_btAzulChuteGiratorioMeio, &Button::clicked, this,
            &C::onButtonAzulChuteGiratorioMeioClicked);
    connect(m_btAzulChuteGiratorioCabeca, &Button::clicked, this,
            &C::onButtonAzulChuteGiratorioCabecaClicked);
    connect(m_btAzulFalta, &Button::clicked, this, &C::onButtonAzulFaltaClicked);
    connect(m_btVermelhoSoco, &Button::clicked, this, &C::onButtonVermelhoSocoClicked);
    connect(m_btVermelhoChuteMeio, &Button::clicked, this, &C::onButtonVermelhoChuteMeioClicked);
    connect(m_btVermelhoChuteGiratorioMeio, &Button::clicked, this,
            &C::onButtonVermelhoChuteGiratorioMeioClicked);
    connect(m_btVermelhoChuteGiratorioCabeca, &Button::clicked, this,
            &C::onButtonVermelhoChuteGiratorioCabecaClicked);
    connect(m_btVermelhoFalta, &Button::clicked, this, &C::onButtonVermelhoFaltaClicked);
}

void PanelJoyStickFichtController::init()
{
    const DadosLuta &dados = PanelCompeticaoController::dadosLuta;
    m_ehPausa = false;
    m_ehIntervalo = false;
    m_ehFinal = false;
    m_lutaEncerrada = false;
    m_vencedor.clear();
    m_roundAtual = 0;
    m_pontosAzul = 0;
    m_pontosVermelho = 0;
    // The first tick takes off a step before anything shows, so the round starts one step long.
    const FrameLoop *loop = FrameLoop::instance();
    m_tempoCorrido = dados.duracaoRound + (loop ? loop->deltaTime() : 0.0);
    showClock();
    m_roundAtual = dados.totalRounds;
    m_txAzulPlacar->setText(u"0"_s);
    m_txVermelhoPlacar->setText(u"0"_s);
    m_txNomeAtletaAzul->setText(dados.nomeAtletaAzul);
    m_txNomeAtletaVermelho->setText(dados.nomeAtletaVermelho);
    showRound();
    Q_EMIT stateChanged();
}

void PanelJoyStickFichtController::fixedUpdate(double dt)
{
    // A dialog opened by an earlier tick of this same frame has stopped the clock; the loop
    // may still owe this frame more ticks, which must not run behind the dialog.
    if (const FrameLoop *loop = FrameLoop::instance(); loop && loop->timeScale() <= 0.0)
        return;
    if (m_lutaEncerrada)
        return;

    const DadosLuta &dados = PanelCompeticaoController::dadosLuta;
    if (!m_ehPausa)
        m_tempoCorrido += m_ehIntervalo ? dt : -dt;

    if (m_tempoCorrido < -kEps) {
        m_ehIntervalo = true;
        m_tempoCorrido = 0.0;
        --m_roundAtual;
        if (m_roundAtual <= 0)
            m_ehFinal = true;
        else
            announce(u"Intervalo"_s);
        Q_EMIT stateChanged();
    } else if (m_ehIntervalo && m_tempoCorrido + kEps >= dados.duracaoIntervalo) {
        m_ehIntervalo = false;
        m_tempoCorrido = dados.duracaoRound + dt;
        announce(u"Lutar"_s);
        Q_EMIT stateChanged();
    } else {
        showClock();
    }

    if (m_ehFinal) {
        m_vencedor = m_pontosAzul > m_pontosVermelho ? dados.nomeAtletaAzul
                                                     : dados.nomeAtletaVermelho;
        announce(u"O Vendor é:\n"_s + m_vencedor);
        m_ehFinal = false;
        m_lutaEncerrada = true;
        Q_EMIT stateChanged();
    }
    showRound();
}

void PanelJoyStickFichtController::OnbuttonParadaClicked()
{
    m_ehPausa = !m_ehPausa;
    Q_EMIT stateChanged();
}

void PanelJoyStickFichtController::onButtonBackClicked()
{
    if (auto *panels = PanelsController::GetPanelsController())
        panels->ShowPanel(PanelType::PanelCompeticao);
}

void PanelJoyStickFichtController::eventoPreenchePlacar(const QString &cor, qint32 valor)
{
    if (cor == kAzul)
        m_pontosAzul += valor;
    else if (cor == kVermelho)
        m_pontosVermelho += valor;
    m_txAzulPlacar->setText(QString::number(m_pontosAzul));
    m_txVermelhoPlacar->setText(QString::number(m_pontosVermelho));
}

void PanelJoyStickFichtController::showClock()
{
    m_txContadorBotao->setText(wholeSeconds(std::max(0.0, m_tempoCorrido)));
}

void PanelJoyStickFichtController::showRound()
{
    const qint32 total = PanelCompeticaoController::dadosLuta.totalRounds;
    // Past the last round there is no next one to show.
    const qint32 round = total - m_roundAtual + 1;
    m_txRound->setText(QString::number(m_lutaEncerrada ? std::min(round, total) : round));
}

void PanelJoyStickFichtController::announce(const QString &text)
{
    MessageDialogCreator::ShowMessageDialog(AppInfo::appName, text, u"Ok"_s);
}
