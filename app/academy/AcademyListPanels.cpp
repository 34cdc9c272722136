// SPDX-License-Identifier: MIT
#include "AcademyListPanels.h"

#include "AcademiaInfo.h"
#include "AthleteRecords.h"
#include "DorvelController.h"
#include "Widgets.h"

using namespace Qt::StringLiterals;

namespace {

void openRecordsAtTheFirst(QObject *context)
{
    AthleteRecords::open(AthleteRecords::PRIMEIRO, u"0"_s, context);
}

Dropdown *makeDropdown(QObject *parent, const QString &name, const QStringList &options)
{
    auto *dropdown = new Dropdown(parent);
    dropdown->setObjectName(name);
    dropdown->setOptions(options);
    return dropdown;
}

} // namespace

PanelAcademiaPagController::PanelAcademiaPagController(QObject *parent)
    : PanelController(parent)
    , m_buttonBack(Widgets::button(this, u"buttonBack"_s, u"Voltar"_s))
    , m_buttonInscricao(Widgets::button(this, u"buttonInscricao"_s, u"Inscrições"_s))
    , m_buttonPagar(Widgets::button(this, u"buttonPagar"_s, u"Atualizar"_s))
    , m_buttonAlunos(Widgets::button(this, u"buttonAlunos"_s, u"Atletas"_s))
    , m_anuidade(new Toggle(this))
    , m_mensalidade(new Toggle(this))
    , m_mesPagamento(makeDropdown(this, u"mesPagamento"_s,
                                  {u"Janeiro"_s, u"Fevereiro"_s, u"Março"_s, u"Abril"_s, u"Maio"_s,
                                   u"Junho"_s, u"Julho"_s, u"Agosto"_s, u"Setembro"_s, u"Outubro"_s,
                                   u"Novembro"_s, u"Dezembro"_s}))
    , m_ifId(Widgets::field(this, u"ifId"_s, false))
    , m_ifNomeFantasia(Widgets::field(this, u"ifNomeFantasia"_s, false))
    , m_ifAnuidade(Widgets::field(this, u"ifAnuidade"_s, false))
    , m_ifMensalidade(Widgets::field(this, u"ifMensalidade"_s, false, u"—"_s))
    , m_txStatus(new TextLabel(
          u"Anuidade e mensalidades são confirmadas pela federação após o pagamento."_s, this))
{
    m_anuidade->setObjectName(u"Anuidade"_s);
    m_anuidade->setText(u"Anuidade"_s);
    m_anuidade->setIsOnWithoutNotify(true);
    m_mensalidade->setObjectName(u"Mensalidade"_s);
    m_mensalidade->setText(u"Mensalidade"_s);
    // One kind of payment at a time.
    connect(m_anuidade, &Toggle::valueChanged, this,
            [this](bool on) { m_mensalidade->setIsOnWithoutNotify(!on); });
    connect(m_mensalidade, &Toggle::valueChanged, this,
            [this](bool on) { m_anuidade->setIsOnWithoutNotify(!on); });
    m_txStatus->setObjectName(u"txStatus"_s);

    using C = PanelAcademiaPagController;
    connect(m_buttonBack, &Button::clicked, this, &C::onButtonBackClicked);
    connect(m_buttonInscricao, &Button::clicked, this, &C::onButtonInscricaoClicked);
    connect(m_buttonPagar, &Button::clicked, this, &C::onButtonPaymentClicked);
    connect(m_buttonAlunos, &Button::clicked, this, &C::onButtonAlunosClicked);
}

void PanelAcademiaPagController::onShown()
{
    DorvelController::CreateUserAcademia();
    const AcademiaInfo &a = *DorvelController::academiaInfo;
    m_ifId->setText(a.id);
    m_ifNomeFantasia->setText(a.nomeFantasia);
    m_ifAnuidade->setText(a.ultimaAnuidade);
}

void PanelAcademiaPagController::onButtonBackClicked()
{
    showPanel(PanelType::PanelAcademia);
}

void PanelAcademiaPagController::onButtonPaymentClicked()
{
    showPanel(PanelType::PanelPagamentoAcademia);
}

void PanelAcademiaPagController::onButtonInscricaoClicked()
{
    showPanel(PanelType::PanelListaAlunos);
}

void PanelAcademiaPagController::onButtonAlunosClicked()
{
    openRecordsAtTheFirst(this);
}

PanelAlunosPagController::PanelAlunosPagController(PanelType backPanel, QObject *parent)
    : PanelController(parent)
    , m_backPanel(backPanel)
    , m_buttonBack(Widgets::button(this, u"buttonBack"_s, u"Voltar"_s))
    , m_buttonPagar(Widgets::button(this, u"buttonPagar"_s, u"Atletas"_s))
    , m_eventoPagamento(
          makeDropdown(this, u"EventoPagamento"_s,
                       {u"Anuidade"_s, u"Exame de faixa"_s, u"Campeonato estadual"_s}))
    , m_ifTaxas(Widgets::field(this, u"ifTaxas"_s, false, u"—"_s))
    , m_ifValorTotal(Widgets::field(this, u"ifValorTotal"_s, false, u"—"_s))
{
    m_buttonPagar->setVisible(backPanel == PanelType::PanelPagamentoAcademia);
    connect(m_buttonBack, &Button::clicked, this, &PanelAlunosPagController::onButtonBackClicked);
    connect(m_buttonPagar, &Button::clicked, this,
            &PanelAlunosPagController::onButtonPagamentoClicked);
}

void PanelAlunosPagController::onButtonBackClicked()
{
    showPanel(m_backPanel);
}

void PanelAlunosPagController::onButtonPagamentoClicked()
{
    openRecordsAtTheFirst(this);
}

PanelListaAlunosSelecaoController::PanelListaAlunosSelecaoController(QObject *parent)
    : PanelController(parent)
    , m_buttonBack(Widgets::button(this, u"buttonBack"_s, u"Voltar"_s))
    , m_buttonCarregar(Widgets::button(this, u"buttonCarregar"_s, u"Ver atletas"_s))
    , m_buttonPagar(Widgets::button(this, u"buttonPagar"_s, u"Pagamento"_s))
    , m_nomeEvento(
          makeDropdown(this, u"nomeEvento"_s,
                       {u"Exame de faixa"_s, u"Campeonato estadual"_s, u"Seminário técnico"_s}))
    , m_ifRegZENTA(Widgets::field(this, u"ifRegZENTA"_s, true, u"Registro"_s))
    , m_ifNomeAtleta(Widgets::field(this, u"ifNomeAtleta"_s, true, u"Nome do atleta"_s))
{
    using C = PanelListaAlunosSelecaoController;
    connect(m_buttonBack, &Button::clicked, this, &C::onButtonBackClicked);
    connect(m_buttonCarregar, &Button::clicked, this, &C::onButtonCarregarClicked);
    connect(m_buttonPagar, &Button::clicked, this, &C::onButtonPaymentClicked);
}

void PanelListaAlunosSelecaoController::onButtonBackClicked()
{
    showPanel(PanelType::PanelPagamentoAcademia);
}

void PanelListaAlunosSelecaoController::onButtonPaymentClicked()
{
    showPanel(PanelType::PanelListaAlunosPag);
}

void PanelListaAlunosSelecaoController::onButtonAdicionarClicked()
{
    showPanel(PanelType::PanelListaAlunosPag);
}

void PanelListaAlunosSelecaoController::onButtonCarregarClicked()
{
    openRecordsAtTheFirst(this);
}

PanelListaAlunosSelecaoPagController::PanelListaAlunosSelecaoPagController(QObject *parent)
    : PanelListaAlunosSelecaoController(parent)
    , m_buttonAdicionar(Widgets::button(this, u"buttonAdicionar"_s, u"Adicionar"_s))
{
    connect(m_buttonAdicionar, &Button::clicked, this,
            &PanelListaAlunosSelecaoController::onButtonAdicionarClicked);
}
