// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "Dropdown.h"
#include "InputField.h"
#include "ModelProperty.h"
#include "PanelController.h"
#include "PanelType.h"
#include "TextLabel.h"
#include "Toggle.h"

// The academy's payment and athlete selection panels. They show the academy's data, lead from
// one to another and open the athlete records; the payment itself is settled with the
// federation, so their toggles, drop-downs and fee fields only present the choices.

class PanelAcademiaPagController : public PanelController
{
    Q_OBJECT
    DORVEL_MODEL(Button, buttonBack)
    DORVEL_MODEL(Button, buttonInscricao)
    DORVEL_MODEL(Button, buttonPagar)
    DORVEL_MODEL(Button, buttonAlunos)
    Q_PROPERTY(Toggle *anuidade READ anuidade CONSTANT)
    Q_PROPERTY(Toggle *mensalidade READ mensalidade CONSTANT)
    DORVEL_MODEL(Dropdown, mesPagamento)
    DORVEL_MODEL(InputField, ifId)
    DORVEL_MODEL(InputField, ifNomeFantasia)
    DORVEL_MODEL(InputField, ifAnuidade)
    DORVEL_MODEL(InputField, ifMensalidade)
    DORVEL_MODEL(TextLabel, txStatus)
public:
    explicit PanelAcademiaPagController(QObject *parent = nullptr);

    Toggle *anuidade() const { return m_anuidade; }
    Toggle *mensalidade() const { return m_mensalidade; }

    Q_INVOKABLE void onButtonBackClicked();
    Q_INVOKABLE void onButtonPaymentClicked();
    Q_INVOKABLE void onButtonInscricaoClicked();
    Q_INVOKABLE void onButtonAlunosClicked();

protected:
    void onShown() override;

private:
    Toggle *m_anuidade;
    Toggle *m_mensalidade;
};

// The athletes' payments. The academy's receipts panel and the athlete's own payment panel both
// use it; `backPanel` is where each came from. On the athlete's panel there are no academy
// records to open, so its records button is left out.
class PanelAlunosPagController : public PanelController
{
    Q_OBJECT
    DORVEL_MODEL(Button, buttonBack)
    DORVEL_MODEL(Button, buttonPagar)
    Q_PROPERTY(Dropdown *eventoPagamento READ eventoPagamento CONSTANT)
    DORVEL_MODEL(InputField, ifTaxas)
    DORVEL_MODEL(InputField, ifValorTotal)
public:
    explicit PanelAlunosPagController(PanelType backPanel = PanelType::PanelPagamentoAcademia,
                                      QObject *parent = nullptr);

    Dropdown *eventoPagamento() const { return m_eventoPagamento; }

    Q_INVOKABLE void onButtonBackClicked();
    Q_INVOKABLE void onButtonPagamentoClicked();

private:
    PanelType m_backPanel;
    Dropdown *m_eventoPagamento;
};

// Picking athletes for an event: the way on to the payment variant, and the athlete records.
class PanelListaAlunosSelecaoController : public PanelController
{
    Q_OBJECT
    DORVEL_MODEL(Button, buttonBack)
    DORVEL_MODEL(Button, buttonCarregar)
    DORVEL_MODEL(Button, buttonPagar)
    DORVEL_MODEL(Dropdown, nomeEvento)
    DORVEL_MODEL(InputField, ifRegZENTA)
    DORVEL_MODEL(InputField, ifNomeAtleta)
public:
    explicit PanelListaAlunosSelecaoController(QObject *parent = nullptr);

    Q_INVOKABLE void onButtonBackClicked();
    Q_INVOKABLE void onButtonPaymentClicked();
    Q_INVOKABLE void onButtonAdicionarClicked();
    Q_INVOKABLE void onButtonCarregarClicked();
};

class PanelListaAlunosSelecaoPagController : public PanelListaAlunosSelecaoController
{
    Q_OBJECT
    DORVEL_MODEL(Button, buttonAdicionar)
public:
    explicit PanelListaAlunosSelecaoPagController(QObject *parent = nullptr);
};
