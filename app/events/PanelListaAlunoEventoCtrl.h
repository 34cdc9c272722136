// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "InputField.h"
#include "ListContainer.h"
#include "PanelController.h"

#include <QDate>

#include <functional>

// The current athlete's history for a year: the events he took part in, or his graduation
// exams, as the server lists them.
class PanelListaAlunoEventoCtrl : public PanelController
{
    Q_OBJECT
    Q_PROPERTY(Button *buttonGraduacao READ buttonGraduacao CONSTANT)
    Q_PROPERTY(Button *buttonRanking READ buttonRanking CONSTANT)
    Q_PROPERTY(InputField *ifRegZENTA READ ifRegZENTA CONSTANT)
    Q_PROPERTY(InputField *ifNomeAtleta READ ifNomeAtleta CONSTANT)
    Q_PROPERTY(InputField *ifAnoSelecao READ ifAnoSelecao CONSTANT)
    Q_PROPERTY(ListContainer *buttonContainer READ buttonContainer CONSTANT)
    Q_PROPERTY(Button *buttonBack READ buttonBack CONSTANT)
public:
    explicit PanelListaAlunoEventoCtrl(QObject *parent = nullptr);

    Button *buttonGraduacao() const { return m_buttonGraduacao; }
    Button *buttonRanking() const { return m_buttonRanking; }
    InputField *ifRegZENTA() const { return m_ifRegZENTA; }
    InputField *ifNomeAtleta() const { return m_ifNomeAtleta; }
    InputField *ifAnoSelecao() const { return m_ifAnoSelecao; }
    ListContainer *buttonContainer() const { return m_buttonContainer; }
    Button *buttonBack() const { return m_buttonBack; }

    // The list-item template: one PrefData row, cloned per list entry.
    const ListContainer::RowTemplate prefTextlist;

    Q_INVOKABLE void onButtonCarregarEvento();
    Q_INVOKABLE void onButtonCarregarGraduacao();
    Q_INVOKABLE void onButtonDetalhesClicked();
    Q_INVOKABLE void onButtonBackClicked();

    // The year the header proposes; the device's date unless a test sets one.
    std::function<QDate()> today = [] { return QDate::currentDate(); };

protected:
    void onShown() override;

private:
    void onButtonCarregarClicked(const QString &comando);
    void onListReply(bool found);

    Button *m_buttonGraduacao;
    Button *m_buttonRanking;
    InputField *m_ifRegZENTA;
    InputField *m_ifNomeAtleta;
    InputField *m_ifAnoSelecao;
    ListContainer *m_buttonContainer;
    Button *m_buttonBack;
};
