// SPDX-License-Identifier: MIT
#include "PanelCompeticaoController.h"

#include "AppInfo.h"
#include "MessageDialogCreator.h"
#include "PanelsController.h"
#include "Widgets.h"

#include <optional>

using namespace Qt::StringLiterals;

DadosLuta PanelCompeticaoController::dadosLuta;

namespace {
struct NumberField
{
    InputField *field;
    qint32 DadosLuta::*value;
    QString defaultText;
    QString message;
};

// A whole decimal number above 0, blanks at both ends ignored. Signs, decimals and numbers too
// large for 32 bits do not pass.
std::optional<qint32> positiveNumber(const QString &text)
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
    if (!ok || value <= 0)
        return std::nullopt;
    return value;
}

} // namespace

PanelCompeticaoController::PanelCompeticaoController(QObject *parent)
    : PanelController(parent)
    , m_btIniciaLuta(new Button(u"Iniciar luta"_s, this))
    , m_btVoltar(new Button(u"Voltar"_s, this))
    , m_iFNomeAtletaAzul(Widgets::field(this, u"iFNomeAtletaAzul"_s))
    , m_iFNomeAtletaVermelho(Widgets::field(this, u"iFNomeAtletaVermelho"_s))
    , m_iFTotalRounds(Widgets::field(this, u"iFTotalRounds"_s))
    , m_iFDuracaoRound(Widgets::field(this, u"iFDuracaoRound"_s))
    , m_iFDuracaoIntervalo(Widgets::field(this, u"iFDuracaoIntervalo"_s))
    , m_iFPontosSoco(Widgets::field(this, u"iFPontosSoco"_s))
    , m_iFPontosChuteMeio(Widgets::field(this, u"iFPontosChuteMeio"_s))
    , m_iFPontosChuteGiratorioMeioCabeca(
          Widgets::field(this, u"iFPontosChuteGiratorioMeioCabeca"_s))
    , m_iFPontosChuteGiratorioCabeca(Widgets::field(this, u"iFPontosChuteGiratorioCabeca"_s))
    , m_iFPontosFalta(Widgets::field(this, u"iFPontosFalta"_s))
    , m_iFPontosVitoria(Widgets::field(this, u"iFPontosVitoria"_s))
{
    m_btIniciaLuta->setObjectName(u"btIniciaLuta"_s);
    m_btVoltar->setObjectName(u"btVoltar"_s);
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
    return {
        {c.iFTotalRounds(), &DadosLuta::totalRounds, u"3"_s,
         u"Total de rounds deve ser preenchido e maior que 0"_s},
        {c.iFDuracaoRound(), &DadosLuta::duracaoRound, u"60"_s,
         u"A Duração dos rounds deve ser preenchido e maior que 0"_s},
        {c.iFDuracaoIntervalo(), &DadosLuta::duracaoIntervalo, u"60"_s,
         u"A Duração do Intervalo deve ser preenchido e maior que 0"_s},
        {c.iFPontosSoco(), &DadosLuta::pontosSoco, u"1"_s,
         u"O Valor do Ponto do Soco deve ser preenchido e maior que 0"_s},
        {c.iFPontosChuteMeio(), &DadosLuta::pontosChuteMeio, u"2"_s,
         u"O Valor do Ponto do Chute no Meio deve ser preenchido e maior que 0."_s},
        {c.iFPontosChuteGiratorioMeioCabeca(), &DadosLuta::pontosChuteGiratorioMeioCabeca, u"3"_s,
         u"O Valor do Ponto do Chute Giratório no Meio ou Chute na Cabeça deve ser preenchido e "
         u"maior que 0."_s},
        {c.iFPontosChuteGiratorioCabeca(), &DadosLuta::pontosChuteGiratorioCabeca, u"4"_s,
         u"O Valor do Ponto do Chute Giratório na Cabeça deve ser preenchido e maior que 0."_s},
        {c.iFPontosFalta(), &DadosLuta::pontosFalta, u"1"_s,
         u"O Valor da Falta deve ser preenchido e maior que 0."_s},
        {c.iFPontosVitoria(), &DadosLuta::pontosVitoria, u"12"_s,
         u"O Valor da Diferença de pontos para a vitória deve ser preenchido e maior que 0."_s},
    };
}

void PanelCompeticaoController::init()
{
    for (const NumberField &f : numberFields(*this))
        f.field->setText(f.defaultText);
}

void PanelCompeticaoController::onButtonIniciaLutaClicked()
{
    dadosLuta.nomeAtletaAzul = m_iFNomeAtletaAzul->text();
    dadosLuta.nomeAtletaVermelho = m_iFNomeAtletaVermelho->text();

    QString message;
    for (const NumberField &f : numberFields(*this)) {
        if (const auto value = positiveNumber(f.field->text()))
            dadosLuta.*f.value = *value;
        else
            message = f.message;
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
