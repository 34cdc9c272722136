// SPDX-License-Identifier: MIT
#include "PanelCompeticaoController.h"

#include "AppInfo.h"
#include "FightPresets.h"
#include "FileExportService.h"
#include "HistoricoLutasManager.h"
#include "MessageDialogCreator.h"
#include "PanelsController.h"
#include "Widgets.h"

#include <QDateTime>
#include <QVariantMap>

#include <optional>

using namespace Qt::StringLiterals;

DadosLuta PanelCompeticaoController::dadosLuta;

namespace {
struct NumberField
{
    InputField *field;
    qint32 DadosLuta::*value;
    qint32 FightPreset::*preset;
    QString message;
    bool zeroAllowed = false;
};

// A whole decimal number above 0, blanks at both ends ignored. Signs, decimals and numbers too
// large for 32 bits do not pass.
std::optional<qint32> wholeNumber(const QString &text, bool zeroAllowed)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    for (QChar c : trimmed) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    bool ok = false;
    const int value = trimmed.toInt(&ok);
    if (!ok || value < 0 || (value == 0 && !zeroAllowed))
        return std::nullopt;
    return value;
}

} // namespace

PanelCompeticaoController::PanelCompeticaoController(QObject *parent)
    : PanelController(parent)
{
    m_btIniciaLuta->setText(u"Iniciar luta"_s);
    m_btVoltar->setText(u"Voltar"_s);
    m_btHistorico->setText(u"Histórico"_s);
    m_btExportarCsv->setText(u"Exportar CSV"_s);
    m_btFecharHistorico->setText(u"Fechar"_s);

    m_tgVitoriaPorRounds->setText(u"Vitória por rounds (melhor de N)"_s);
    QStringList regras;
    for (const FightPreset &p : FightPresets::all())
        regras.append(p.name);
    m_ddRegra->setOptions(regras);
    connect(m_ddRegra, &Dropdown::valueChanged, this, &PanelCompeticaoController::aplicarRegra);
    connect(m_btHistorico, &Button::clicked, this,
            &PanelCompeticaoController::onButtonHistoricoClicked);
    connect(m_btExportarCsv, &Button::clicked, this,
            &PanelCompeticaoController::onButtonExportarCsvClicked);
    connect(m_btFecharHistorico, &Button::clicked, this,
            &PanelCompeticaoController::onButtonFecharHistoricoClicked);
    connect(m_btIniciaLuta, &Button::clicked, this,
            &PanelCompeticaoController::onButtonIniciaLutaClicked);
    connect(m_btVoltar, &Button::clicked, this, &PanelCompeticaoController::onButtonVoltarClicked);
}

void PanelCompeticaoController::start()
{
    m_iFNomeAtletaAzul->setText(u"Azul"_s);
    m_iFNomeAtletaVermelho->setText(u"Vermelho"_s);
    init();
}

static QList<NumberField> numberFields(const PanelCompeticaoController &c)
{
    // The order is the order of the checks: the last failing field's message is the one shown.
    using P = FightPreset;
    return {
        {c.iFTotalRounds(), &DadosLuta::totalRounds, &P::totalRounds,
         u"Total de rounds deve ser preenchido e maior que 0"_s},
        {c.iFDuracaoRound(), &DadosLuta::duracaoRound, &P::duracaoRound,
         u"A Duração dos rounds deve ser preenchido e maior que 0"_s},
        {c.iFDuracaoIntervalo(), &DadosLuta::duracaoIntervalo, &P::duracaoIntervalo,
         u"A Duração do Intervalo deve ser preenchido e maior que 0"_s},
        {c.iFPontosSoco(), &DadosLuta::pontosSoco, &P::pontosSoco,
         u"O Valor do Ponto do Soco deve ser preenchido e maior que 0"_s},
        {c.iFPontosChuteMeio(), &DadosLuta::pontosChuteMeio, &P::pontosChuteMeio,
         u"O Valor do Ponto do Chute no Meio deve ser preenchido e maior que 0."_s},
        {c.iFPontosChuteGiratorioMeioCabeca(), &DadosLuta::pontosChuteGiratorioMeioCabeca,
         &P::pontosChuteGiratorioMeioCabeca,
         u"O Valor do Ponto do Chute Giratório no Meio ou Chute na Cabeça deve ser preenchido e "
         u"maior que 0."_s},
        {c.iFPontosChuteGiratorioCabeca(), &DadosLuta::pontosChuteGiratorioCabeca,
         &P::pontosChuteGiratorioCabeca,
         u"O Valor do Ponto do Chute Giratório na Cabeça deve ser preenchido e maior que 0."_s},
        {c.iFPontosFalta(), &DadosLuta::pontosFalta, &P::pontosFalta,
         u"O Valor da Falta deve ser preenchido e maior que 0."_s},
        {c.iFPontosVitoria(), &DadosLuta::pontosVitoria, &P::pontosVitoria,
         u"O Valor da Diferença de pontos para a vitória deve ser preenchido e maior que 0."_s},
        {c.iFPontosChuteCabeca(), &DadosLuta::pontosChuteCabeca, &P::pontosChuteCabeca,
         u"O Valor do Ponto do Chute na Cabeça deve ser preenchido e maior que 0."_s},
        {c.iFDuracaoPontoDeOuro(), &DadosLuta::duracaoPontoDeOuro, &P::duracaoPontoDeOuro,
         u"A Duração do Ponto de Ouro deve ser preenchida e maior que 0."_s},
        {c.iFLimiteFaltas(), &DadosLuta::limiteFaltas, &P::limiteFaltas,
         u"O Limite de Faltas deve ser um número inteiro (0 para sem limite)."_s, true},
    };
}

void PanelCompeticaoController::init()
{
    m_ddRegra->setIndexWithoutNotify(0);
    aplicarRegra(0);
}

void PanelCompeticaoController::aplicarRegra(int index)
{
    const QList<FightPreset> presets = FightPresets::all();
    if (index < 0 || index >= presets.size())
        return;
    const FightPreset &preset = presets.at(index);
    for (const NumberField &f : numberFields(*this))
        f.field->setText(QString::number(preset.*f.preset));
    m_tgVitoriaPorRounds->setIsOn(preset.vitoriaPorRounds);
}

void PanelCompeticaoController::onButtonIniciaLutaClicked()
{
    dadosLuta.nomeAtletaAzul = m_iFNomeAtletaAzul->text();
    dadosLuta.nomeAtletaVermelho = m_iFNomeAtletaVermelho->text();

    QString message;
    for (const NumberField &f : numberFields(*this)) {
        if (const auto value = wholeNumber(f.field->text(), f.zeroAllowed))
            dadosLuta.*f.value = *value;
        else
            message = f.message;
    }
    dadosLuta.vitoriaPorRounds = m_tgVitoriaPorRounds->isOn();
    // A preset the table changed is no longer that preset's rules; the history says so.
    const QList<FightPreset> presets = FightPresets::all();
    dadosLuta.regra = m_ddRegra->currentText();
    if (m_ddRegra->index() >= 0 && m_ddRegra->index() < presets.size()) {
        const FightPreset &preset = presets.at(m_ddRegra->index());
        bool same = preset.vitoriaPorRounds == dadosLuta.vitoriaPorRounds;
        for (const NumberField &f : numberFields(*this))
            same = same && preset.*f.preset == dadosLuta.*f.value;
        if (!same)
            dadosLuta.regra += u" (alterada)"_s;
    }

    if (!message.isEmpty()) {
        MessageDialogCreator::ShowMessageDialog(AppInfo::appName, message, u"Ok"_s);
        return;
    }
    if (auto *panels = PanelsController::GetPanelsController())
        panels->ShowPanel(PanelType::PanelJoystickFight);
}

void PanelCompeticaoController::onButtonVoltarClicked()
{
    if (auto *panels = PanelsController::GetPanelsController())
        panels->ShowPanel(PanelType::PanelLogin);
}

QVariantList PanelCompeticaoController::historico() const
{
    QVariantList rows;
    if (!m_historicoVisivel)
        return rows;
    for (const RegistroLuta &r : HistoricoLutasManager::GetInstance().historicoLutas.listaDeLutas) {
        const QDateTime when = QDateTime::fromString(r.dataHora, Qt::ISODate);
        rows.append(QVariantMap {
            {u"dataHora"_s, when.isValid() ? when.toString(u"dd/MM/yyyy HH:mm"_s) : r.dataHora},
            {u"azul"_s, r.nomeAtletaAzul},
            {u"vermelho"_s, r.nomeAtletaVermelho},
            {u"placar"_s, QString(r.pontosAzul + u" x "_s + r.pontosVermelho)},
            {u"vencedor"_s, r.vencedor},
            {u"decisao"_s, r.decisao},
            {u"regra"_s, r.regra},
            {u"rounds"_s, r.rounds},
        });
    }
    return rows;
}

void PanelCompeticaoController::onButtonHistoricoClicked()
{
    HistoricoLutasManager::GetInstance().RefreshList();
    m_historicoVisivel = true;
    m_btExportarCsv->setInteractable(
        !HistoricoLutasManager::GetInstance().historicoLutas.listaDeLutas.isEmpty());
    Q_EMIT historicoChanged();
}

void PanelCompeticaoController::onButtonFecharHistoricoClicked()
{
    m_historicoVisivel = false;
    Q_EMIT historicoChanged();
}

void PanelCompeticaoController::onButtonExportarCsvClicked()
{
    const HistoricoLutas &lista = HistoricoLutasManager::GetInstance().historicoLutas;
    if (lista.listaDeLutas.isEmpty()) {
        showMessage(u"O histórico de lutas está vazio."_s);
        return;
    }
    FileExportService *exporter = FileExportService::instance();
    const QString name = u"historico-lutas-"_s
        + QDateTime::currentDateTime().toString(u"yyyyMMdd-HHmm"_s) + u".csv"_s;
    const FileExportService::Result r
        = exporter ? exporter->exportFile(name, lista.toCsv()) : FileExportService::Result {};
    if (r.ok)
        showMessage(u"Histórico exportado para:\n"_s + r.location);
    else
        showMessage(u"Não foi possível exportar o histórico."_s
                    + (r.error.isEmpty() ? QString() : u"\n"_s + r.error));
}
