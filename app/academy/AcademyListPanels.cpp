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
    , m_anuidade(new Toggle(this))
    , m_mensalidade(new Toggle(this))
{
    m_mesPagamento->setOptions({u"Janeiro"_s, u"Fevereiro"_s, u"Março"_s, u"Abril"_s, u"Maio"_s,
                                u"Junho"_s, u"Julho"_s, u"Agosto"_s, u"Setembro"_s, u"Outubro"_s,
                                u"Novembro"_s, u"Dezembro"_s});
    m_buttonBack->setText(u"Voltar"_s);
    m_buttonInscricao->setText(u"Inscrições"_s);
    m_buttonPagar->setText(u"Atualizar"_s);
    m_buttonAlunos->setText(u"Atletas"_s);
    m_ifId->setInteractable(false);
    m_ifNomeFantasia->setInteractable(false);
    m_ifAnuidade->setInteractable(false);
    m_ifMensalidade->setInteractable(false);
    m_ifMensalidade->setPlaceholder(u"—"_s);
    m_txStatus->setText(
        u"Anuidade e mensalidades são confirmadas pela federação após o pagamento."_s);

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
    , m_eventoPagamento(
          makeDropdown(this, u"EventoPagamento"_s,
                       {u"Anuidade"_s, u"Exame de faixa"_s, u"Campeonato estadual"_s}))
{
    m_buttonBack->setText(u"Voltar"_s);
    m_buttonPagar->setText(u"Atletas"_s);
    m_ifTaxas->setInteractable(false);
    m_ifTaxas->setPlaceholder(u"—"_s);
    m_ifValorTotal->setInteractable(false);
    m_ifValorTotal->setPlaceholder(u"—"_s);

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
{
    m_nomeEvento->setOptions(
        {u"Exame de faixa"_s, u"Campeonato estadual"_s, u"Seminário técnico"_s});
    m_buttonBack->setText(u"Voltar"_s);
    m_buttonCarregar->setText(u"Ver atletas"_s);
    m_buttonPagar->setText(u"Pagamento"_s);
    m_ifRegZENTA->setPlaceholder(u"Registro"_s);
    m_ifNomeAtleta->setPlaceholder(u"Nome do atleta"_s);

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
{
    m_buttonAdicionar->setText(u"Adicionar"_s);

    connect(m_buttonAdicionar, &Button::clicked, this,
            &PanelListaAlunosSelecaoController::onButtonAdicionarClicked);
}
