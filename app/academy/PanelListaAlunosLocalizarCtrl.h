// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "InputField.h"
#include "ListContainer.h"
#include "ModelProperty.h"
#include "PanelController.h"

class ButtonEventPlace;

// The academy's athlete search: GET_LISTA_ALUNO_NOME by registration number and name, "%" as
// the wildcard, one row per athlete found; a row opens the athlete records at him.
class PanelListaAlunosLocalizarCtrl : public PanelController
{
    Q_OBJECT
    DORVEL_MODEL(Button, buttonBack)
    DORVEL_MODEL(Button, buttonCarregar)
    DORVEL_MODEL(InputField, ifRegZENTA)
    DORVEL_MODEL(InputField, ifNomeAtleta)
    DORVEL_MODEL(ListContainer, buttonContainer)
public:
    explicit PanelListaAlunosLocalizarCtrl(QObject *parent = nullptr);

    ButtonEventPlace *row(int index) const;

    Q_INVOKABLE void onButtonBackClicked();
    Q_INVOKABLE void onButtonCarregarClicked();

private:
    void onSearchReply(bool found);
};
