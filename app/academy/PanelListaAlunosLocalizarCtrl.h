// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "InputField.h"
#include "ListContainer.h"
#include "PanelController.h"

class ButtonEventPlace;

// The academy's athlete search: GET_LISTA_ALUNO_NOME by registration number and name, "%" as
// the wildcard, one row per athlete found; a row opens the athlete records at him.
class PanelListaAlunosLocalizarCtrl : public PanelController
{
    Q_OBJECT
    Q_PROPERTY(Button *buttonBack READ buttonBack CONSTANT)
    Q_PROPERTY(Button *buttonCarregar READ buttonCarregar CONSTANT)
    Q_PROPERTY(InputField *ifRegZENTA READ ifRegZENTA CONSTANT)
    Q_PROPERTY(InputField *ifNomeAtleta READ ifNomeAtleta CONSTANT)
    Q_PROPERTY(ListContainer *buttonContainer READ buttonContainer CONSTANT)
public:
    explicit PanelListaAlunosLocalizarCtrl(QObject *parent = nullptr);

    Button *buttonBack() const { return m_buttonBack; }
    Button *buttonCarregar() const { return m_buttonCarregar; }
    InputField *ifRegZENTA() const { return m_ifRegZENTA; }
    InputField *ifNomeAtleta() const { return m_ifNomeAtleta; }
    ListContainer *buttonContainer() const { return m_buttonContainer; }
    ButtonEventPlace *row(int index) const;

    Q_INVOKABLE void onButtonBackClicked();
    Q_INVOKABLE void onButtonCarregarClicked();

private:
    void onSearchReply(bool found);

    Button *m_buttonBack;
    Button *m_buttonCarregar;
    InputField *m_ifRegZENTA;
    InputField *m_ifNomeAtleta;
    ListContainer *m_buttonContainer;
};
