// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "Dropdown.h"
#include "InputField.h"
#include "PanelController.h"
#include "PanelType.h"
#include "TextLabel.h"
#include "Toggle.h"
#include <QtQml/qqmlregistration.h>

// The academy's payment and athlete selection panels. They show the academy's data, lead from
// one to another and open the athlete records; the payment itself is settled with the
// federation, so their toggles, drop-downs and fee fields only present the choices.

class PanelAcademiaPagController : public PanelController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its scene")
    Q_PROPERTY(Button *buttonBack READ buttonBack CONSTANT)
    Q_PROPERTY(Button *buttonInscricao READ buttonInscricao CONSTANT)
    Q_PROPERTY(Button *buttonPagar READ buttonPagar CONSTANT)
    Q_PROPERTY(Button *buttonAlunos READ buttonAlunos CONSTANT)
    Q_PROPERTY(Toggle *anuidade READ anuidade CONSTANT)
    Q_PROPERTY(Toggle *mensalidade READ mensalidade CONSTANT)
    Q_PROPERTY(Dropdown *mesPagamento READ mesPagamento CONSTANT)
    Q_PROPERTY(InputField *ifId READ ifId CONSTANT)
    Q_PROPERTY(InputField *ifNomeFantasia READ ifNomeFantasia CONSTANT)
    Q_PROPERTY(InputField *ifAnuidade READ ifAnuidade CONSTANT)
    Q_PROPERTY(InputField *ifMensalidade READ ifMensalidade CONSTANT)
    Q_PROPERTY(TextLabel *txStatus READ txStatus CONSTANT)
public:
    explicit PanelAcademiaPagController(QObject *parent = nullptr);

    Button *buttonBack() const { return m_buttonBack; }
    Button *buttonInscricao() const { return m_buttonInscricao; }
    Button *buttonPagar() const { return m_buttonPagar; }
    Button *buttonAlunos() const { return m_buttonAlunos; }
    Toggle *anuidade() const { return m_anuidade; }
    Toggle *mensalidade() const { return m_mensalidade; }
    Dropdown *mesPagamento() const { return m_mesPagamento; }
    InputField *ifId() const { return m_ifId; }
    InputField *ifNomeFantasia() const { return m_ifNomeFantasia; }
    InputField *ifAnuidade() const { return m_ifAnuidade; }
    InputField *ifMensalidade() const { return m_ifMensalidade; }
    TextLabel *txStatus() const { return m_txStatus; }

    Q_INVOKABLE void onButtonBackClicked();
    Q_INVOKABLE void onButtonPaymentClicked();
    Q_INVOKABLE void onButtonInscricaoClicked();
    Q_INVOKABLE void onButtonAlunosClicked();

protected:
    void onShown() override;

private:
    Button *m_buttonBack;
    Button *m_buttonInscricao;
    Button *m_buttonPagar;
    Button *m_buttonAlunos;
    Toggle *m_anuidade;
    Toggle *m_mensalidade;
    Dropdown *m_mesPagamento;
    InputField *m_ifId;
    InputField *m_ifNomeFantasia;
    InputField *m_ifAnuidade;
    InputField *m_ifMensalidade;
    TextLabel *m_txStatus;
};

// The athletes' payments. The academy's receipts panel and the athlete's own payment panel both
// use it; `backPanel` is where each came from. On the athlete's panel there are no academy
// records to open, so its records button is left out.
class PanelAlunosPagController : public PanelController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its scene")
    Q_PROPERTY(Button *buttonBack READ buttonBack CONSTANT)
    Q_PROPERTY(Button *buttonPagar READ buttonPagar CONSTANT)
    Q_PROPERTY(Dropdown *eventoPagamento READ eventoPagamento CONSTANT)
    Q_PROPERTY(InputField *ifTaxas READ ifTaxas CONSTANT)
    Q_PROPERTY(InputField *ifValorTotal READ ifValorTotal CONSTANT)
public:
    explicit PanelAlunosPagController(PanelType backPanel = PanelType::PanelPagamentoAcademia,
                                      QObject *parent = nullptr);

    Button *buttonBack() const { return m_buttonBack; }
    Button *buttonPagar() const { return m_buttonPagar; }
    Dropdown *eventoPagamento() const { return m_eventoPagamento; }
    InputField *ifTaxas() const { return m_ifTaxas; }
    InputField *ifValorTotal() const { return m_ifValorTotal; }

    Q_INVOKABLE void onButtonBackClicked();
    Q_INVOKABLE void onButtonPagamentoClicked();

private:
    PanelType m_backPanel;
    Button *m_buttonBack;
    Button *m_buttonPagar;
    Dropdown *m_eventoPagamento;
    InputField *m_ifTaxas;
    InputField *m_ifValorTotal;
};

// Picking athletes for an event: the way on to the payment variant, and the athlete records.
class PanelListaAlunosSelecaoController : public PanelController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its scene")
    Q_PROPERTY(Button *buttonBack READ buttonBack CONSTANT)
    Q_PROPERTY(Button *buttonCarregar READ buttonCarregar CONSTANT)
    Q_PROPERTY(Button *buttonPagar READ buttonPagar CONSTANT)
    Q_PROPERTY(Dropdown *nomeEvento READ nomeEvento CONSTANT)
    Q_PROPERTY(InputField *ifRegZENTA READ ifRegZENTA CONSTANT)
    Q_PROPERTY(InputField *ifNomeAtleta READ ifNomeAtleta CONSTANT)
public:
    explicit PanelListaAlunosSelecaoController(QObject *parent = nullptr);

    Button *buttonBack() const { return m_buttonBack; }
    Button *buttonCarregar() const { return m_buttonCarregar; }
    Button *buttonPagar() const { return m_buttonPagar; }
    Dropdown *nomeEvento() const { return m_nomeEvento; }
    InputField *ifRegZENTA() const { return m_ifRegZENTA; }
    InputField *ifNomeAtleta() const { return m_ifNomeAtleta; }

    Q_INVOKABLE void onButtonBackClicked();
    Q_INVOKABLE void onButtonPaymentClicked();
    Q_INVOKABLE void onButtonAdicionarClicked();
    Q_INVOKABLE void onButtonCarregarClicked();

private:
    Button *m_buttonBack;
    Button *m_buttonCarregar;
    Button *m_buttonPagar;
    Dropdown *m_nomeEvento;
    InputField *m_ifRegZENTA;
    InputField *m_ifNomeAtleta;
};

class PanelListaAlunosSelecaoPagController : public PanelListaAlunosSelecaoController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its scene")
    Q_PROPERTY(Button *buttonAdicionar READ buttonAdicionar CONSTANT)
public:
    explicit PanelListaAlunosSelecaoPagController(QObject *parent = nullptr);

    Button *buttonAdicionar() const { return m_buttonAdicionar; }

private:
    Button *m_buttonAdicionar;
};
