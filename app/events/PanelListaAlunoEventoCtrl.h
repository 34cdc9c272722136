// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "InputField.h"
#include "ListContainer.h"
#include "ModelProperty.h"
#include "PanelController.h"

#include <QDate>

#include <QtQml/qqmlregistration.h>
#include <functional>

// The current athlete's history for a year: the events he took part in, or his graduation
// exams, as the server lists them.
class PanelListaAlunoEventoCtrl : public PanelController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its scene")
    DORVEL_MODEL(Button, buttonGraduacao)
    DORVEL_MODEL(Button, buttonRanking)
    DORVEL_MODEL(InputField, ifRegZENTA)
    DORVEL_MODEL(InputField, ifNomeAtleta)
    DORVEL_MODEL(InputField, ifAnoSelecao)
    DORVEL_MODEL(ListContainer, buttonContainer)
    DORVEL_MODEL(Button, buttonBack)
public:
    explicit PanelListaAlunoEventoCtrl(QObject *parent = nullptr);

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
};
