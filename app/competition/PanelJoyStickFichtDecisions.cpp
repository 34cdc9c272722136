// SPDX-License-Identifier: MIT
// How periods and fights are decided, taken back by corrections, and kept.
#include "FrameLoop.h"
#include "HistoricoLutasManager.h"
#include "PanelCompeticaoController.h"
#include "PanelJoyStickFichtController.h"
#include "ToneWav.h"

#include <QUuid>
#include <QVariantMap>

#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {
const QString kPorPontos = u"Vitória por pontos"_s;
const QString kPorDiferenca = u"Vitória por diferença de pontos"_s;
const QString kPorPunicao = u"Vitória por punição"_s;
const QString kPontoDeOuro = u"Vitória no ponto de ouro"_s;
const QString kArbitros = u"Decisão dos árbitros"_s;

QString corDe(Lado lado)
{
    return lado == Lado::Azul ? u"Azul"_s : lado == Lado::Vermelho ? u"Vermelho"_s : QString();
}

double passo()
{
    const FrameLoop *loop = FrameLoop::instance();
    return loop ? loop->fixedDeltaTime() : 0.0;
}
} // namespace

QString PanelJoyStickFichtController::nome(Lado lado) const
{
    const DadosLuta &d = PanelCompeticaoController::dadosLuta;
    return lado == Lado::Azul ? d.nomeAtletaAzul : d.nomeAtletaVermelho;
}

qint32 PanelJoyStickFichtController::roundsVencidos(Lado lado) const
{
    qint32 n = 0;
    for (const FightPeriod &p : m_placar.periods())
        n += (!p.pontoDeOuro && p.vencedor == lado) ? 1 : 0;
    return n;
}

QString PanelJoyStickFichtController::textoRound(int periodo, Lado lado,
                                                 const QString &decisao) const
{
    return u"O vencedor do round "_s + QString::number(m_placar.period(periodo).numero) + u" é:\n"_s
        + nome(lado) + u"\n"_s + decisao;
}

std::optional<PanelJoyStickFichtController::Decisao>
PanelJoyStickFichtController::decisaoPorPontos(int periodo) const
{
    const DadosLuta &d = PanelCompeticaoController::dadosLuta;
    const FightPeriod &p = m_placar.period(periodo);
    if (p.pontoDeOuro) {
        if (p.pontosAzul != p.pontosVermelho)
            return Decisao {p.pontosAzul > p.pontosVermelho ? Lado::Azul : Lado::Vermelho,
                            kPontoDeOuro};
        return std::nullopt;
    }
    const bool cumulativo = !vitoriaPorRounds();
    auto pontos = [&](Lado l) { return cumulativo ? m_placar.totalPontos(l) : p.pontos(l); };
    auto faltas = [&](Lado l) { return cumulativo ? m_placar.totalFaltas(l) : p.faltas(l); };
    if (d.limiteFaltas > 0) {
        for (Lado l : {Lado::Azul, Lado::Vermelho}) {
            if (faltas(l) >= d.limiteFaltas)
                return Decisao {oponente(l), kPorPunicao};
        }
    }
    const qint32 a = pontos(Lado::Azul), v = pontos(Lado::Vermelho);
    if (d.pontosVitoria > 0 && std::abs(a - v) >= d.pontosVitoria)
        return Decisao {a > v ? Lado::Azul : Lado::Vermelho, kPorDiferenca};
    return std::nullopt;
}

void PanelJoyStickFichtController::verificarPontos()
{
    if (m_fecho || !podePontuar())
        return;
    if (const auto d = decisaoPorPontos(m_placar.currentPeriod()))
        fecharPorPontos(*d);
}

void PanelJoyStickFichtController::fecharPorPontos(const Decisao &d)
{
    const int atual = m_placar.currentPeriod();
    m_fecho = FechoPorPontos {m_fase, m_tempoCorrido, m_roundAtual, atual};
    FightPeriod &p = m_placar.period(atual);
    p.vencedor = d.vencedor;
    p.decisao = d.texto;
    tocar(ToneWav::fimDeRound());
    if (!vitoriaPorRounds() || p.pontoDeOuro) {
        encerrar(d.vencedor, d.texto, u"O vencedor é:\n"_s + nome(d.vencedor) + u"\n"_s + d.texto);
        return;
    }
    --m_roundAtual;
    m_tempoCorrido = 0.0;
    roundVencido(d.vencedor, d.texto, QString());
}

void PanelJoyStickFichtController::fimDoTempo()
{
    tocar(ToneWav::fimDeRound());
    m_tempoCorrido = 0.0;
    m_desfazerDesde = vitoriaPorRounds() || m_fase == Fase::PontoDeOuro ? m_placar.actionCount()
                                                                        : m_desfazerDesde;
    if (m_fase == Fase::PontoDeOuro) {
        m_fase = Fase::Decisao;
        m_decisaoDoRound = false;
        announce(kArbitros);
        refresh();
        return;
    }
    --m_roundAtual;
    const FightPeriod &p = m_placar.period(m_placar.currentPeriod());
    if (vitoriaPorRounds()) {
        if (p.pontosAzul == p.pontosVermelho) {
            m_fase = Fase::Decisao;
            m_decisaoDoRound = true;
            announce(u"Round "_s + QString::number(p.numero) + u" empatado\n"_s + kArbitros);
            refresh();
        } else {
            roundVencido(p.pontosAzul > p.pontosVermelho ? Lado::Azul : Lado::Vermelho, kPorPontos,
                         QString());
        }
        return;
    }
    if (m_roundAtual > 0) {
        m_fase = Fase::Intervalo;
        announce(u"Intervalo"_s);
        refresh();
        return;
    }
    const qint32 a = m_placar.totalPontos(Lado::Azul), v = m_placar.totalPontos(Lado::Vermelho);
    if (a == v) {
        pontoDeOuro(QString());
        return;
    }
    const Lado lado = a > v ? Lado::Azul : Lado::Vermelho;
    encerrar(lado, kPorPontos, u"O vencedor é:\n"_s + nome(lado));
}

void PanelJoyStickFichtController::roundVencido(Lado lado, const QString &decisao,
                                                const QString &previo)
{
    const int atual = m_placar.currentPeriod();
    FightPeriod &p = m_placar.period(atual);
    p.vencedor = lado;
    p.decisao = decisao;
    const QString texto = previo + textoRound(atual, lado, decisao);
    const qint32 total = PanelCompeticaoController::dadosLuta.totalRounds;
    const qint32 azul = roundsVencidos(Lado::Azul), vermelho = roundsVencidos(Lado::Vermelho);
    const bool decidido = std::max(azul, vermelho) >= total / 2 + 1;
    if (decidido || (m_roundAtual <= 0 && azul != vermelho)) {
        const Lado vencedor = azul > vermelho ? Lado::Azul : Lado::Vermelho;
        const QString porRounds = u"Vitória por rounds ("_s
            + QString::number(std::max(azul, vermelho)) + u" x "_s
            + QString::number(std::min(azul, vermelho)) + u")"_s;
        encerrar(vencedor, porRounds,
                 texto + u"\n\nO vencedor é:\n"_s + nome(vencedor) + u"\n"_s + porRounds);
        return;
    }
    if (m_roundAtual <= 0) {
        pontoDeOuro(texto + u"\n\n"_s);
        return;
    }
    m_fase = Fase::Intervalo;
    m_tempoCorrido = 0.0;
    announce(texto + u"\n\nIntervalo"_s);
    refresh();
}

void PanelJoyStickFichtController::pontoDeOuro(const QString &previo)
{
    m_fase = Fase::PontoDeOuro;
    m_tempoCorrido = PanelCompeticaoController::dadosLuta.duracaoPontoDeOuro + passo();
    iniciarPeriodo(true);
    announce(previo + u"Empate: ponto de ouro"_s);
    refresh();
}

void PanelJoyStickFichtController::decisaoDosArbitros(Lado lado)
{
    if (m_fase != Fase::Decisao || lado == Lado::Nenhum)
        return;
    if (m_decisaoDoRound) {
        m_decisaoDoRound = false;
        roundVencido(lado, kArbitros, QString());
        return;
    }
    FightPeriod &p = m_placar.period(m_placar.currentPeriod());
    p.vencedor = lado;
    p.decisao = kArbitros;
    encerrar(lado, kArbitros, u"O vencedor é:\n"_s + nome(lado) + u"\n"_s + kArbitros);
}

void PanelJoyStickFichtController::encerrar(Lado lado, const QString &decisao, const QString &texto)
{
    m_fase = Fase::Encerrada;
    m_ladoVencedor = lado;
    m_vencedor = nome(lado);
    m_decisao = decisao;
    m_tempoCorrido = 0.0;
    m_fim = QDateTime::currentDateTime();
    if (m_idLuta.isEmpty())
        m_idLuta = QUuid::createUuid().toString(QUuid::WithoutBraces);
    m_txResultadoVencedor->setText(
        m_vencedor.isEmpty() ? corDe(lado) : m_vencedor + u" ("_s + corDe(lado) + u")"_s);
    m_txResultadoDecisao->setText(decisao);
    m_txResultadoDataHora->setText(m_fim.toString(u"dd/MM/yyyy HH:mm"_s));
    m_resultadoVisivel = true;
    guardarNoHistorico();
    announce(texto);
    refresh();
    showRound();
}

void PanelJoyStickFichtController::reabrir()
{
    const FechoPorPontos f = *m_fecho;
    m_fecho.reset();
    if (m_fase == Fase::Encerrada) {
        HistoricoLutasManager::GetInstance().RemoveFromList(m_idLuta);
        m_resultadoVisivel = false;
        m_vencedor.clear();
        m_ladoVencedor = Lado::Nenhum;
        m_decisao.clear();
        m_txResultadoVencedor->setText(QString());
        m_txResultadoDecisao->setText(QString());
        m_txResultadoDataHora->setText(QString());
    }
    FightPeriod &p = m_placar.period(f.periodo);
    p.vencedor = Lado::Nenhum;
    p.decisao.clear();
    m_fase = f.fase;
    m_tempoCorrido = f.tempo;
    m_roundAtual = f.roundAtual;
    m_decisaoDoRound = false;
    // The fight resumes when the table starts the clock again.
    m_ehPausa = true;
    showClock();
    showRound();
}

void PanelJoyStickFichtController::desfazer(Lado lado)
{
    if (m_fase == Fase::Decisao || (m_fase == Fase::Encerrada && !m_fecho))
        return;
    if (!m_placar.undo(lado, m_desfazerDesde))
        return;
    if (m_fecho) {
        const FightPeriod &p = m_placar.period(m_fecho->periodo);
        const auto d = decisaoPorPontos(m_fecho->periodo);
        if (!d || d->vencedor != p.vencedor || d->texto != p.decisao)
            reabrir();
        else if (m_fase == Fase::Encerrada)
            guardarNoHistorico(); // the same result with the corrected counts
    }
    refresh();
    falar(u"Correção. Azul "_s + m_txPlacar[0]->text() + u", Vermelho "_s + m_txPlacar[1]->text());
    verificarPontos();
}

QVariantList PanelJoyStickFichtController::resultadosRounds() const
{
    QVariantList rows;
    const int atual = m_placar.currentPeriod();
    for (int i = 0; i < m_placar.periodCount(); ++i) {
        const FightPeriod &p = m_placar.period(i);
        const bool aberto = i == atual
            && (m_fase == Fase::Round || m_fase == Fase::PontoDeOuro
                || (m_fase == Fase::Intervalo && !vitoriaPorRounds()));
        QString vencedor = corDe(p.vencedor);
        if (vencedor.isEmpty() && !aberto && m_fase != Fase::Decisao)
            vencedor = p.pontosAzul == p.pontosVermelho ? u"Empate"_s
                : p.pontosAzul > p.pontosVermelho       ? u"Azul"_s
                                                        : u"Vermelho"_s;
        rows.append(QVariantMap {
            {u"rotulo"_s,
             p.pontoDeOuro ? u"Ponto de ouro"_s : QString(u"Round "_s + QString::number(p.numero))},
            {u"azul"_s, p.pontosAzul},
            {u"vermelho"_s, p.pontosVermelho},
            {u"faltasAzul"_s, p.faltasAzul},
            {u"faltasVermelho"_s, p.faltasVermelho},
            {u"vencedor"_s, aberto ? u"em andamento"_s : vencedor},
            {u"decisao"_s, p.decisao},
        });
    }
    return rows;
}

void PanelJoyStickFichtController::guardarNoHistorico()
{
    const DadosLuta &d = PanelCompeticaoController::dadosLuta;
    RegistroLuta r;
    r.id = m_idLuta;
    r.dataHora = m_fim.toString(Qt::ISODate);
    r.regra = d.regra.isEmpty() ? u"Livre"_s : d.regra;
    r.nomeAtletaAzul = d.nomeAtletaAzul;
    r.nomeAtletaVermelho = d.nomeAtletaVermelho;
    r.pontosAzul = QString::number(m_placar.totalPontos(Lado::Azul));
    r.pontosVermelho = QString::number(m_placar.totalPontos(Lado::Vermelho));
    r.faltasAzul = QString::number(m_placar.totalFaltas(Lado::Azul));
    r.faltasVermelho = QString::number(m_placar.totalFaltas(Lado::Vermelho));
    QStringList rounds;
    for (const QVariant &row : resultadosRounds()) {
        const QVariantMap m = row.toMap();
        rounds.append(m.value(u"rotulo"_s).toString() + u": "_s + m.value(u"azul"_s).toString()
                      + u"-"_s + m.value(u"vermelho"_s).toString() + u" "_s
                      + m.value(u"vencedor"_s).toString());
    }
    r.rounds = rounds.join(u"; "_s);
    r.vencedor = m_vencedor.isEmpty() ? corDe(m_ladoVencedor) : m_vencedor;
    r.decisao = m_decisao;
    HistoricoLutasManager::GetInstance().UpdateProfileList(r);
}
