// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "PanelController.h"
#include "TextLabel.h"

// What the federation asks an athlete to know at his current belt. The text is asked for anew
// each time the panel is shown, so it follows the belt of the record as it then stands.
class PanelConhecimentoController : public PanelController
{
    Q_OBJECT
    Q_PROPERTY(Button *buttonBack READ buttonBack CONSTANT)
    Q_PROPERTY(Button *buttonCapturarFoto READ buttonCapturarFoto CONSTANT)
    Q_PROPERTY(TextLabel *txFaixa READ txFaixa CONSTANT)
    Q_PROPERTY(TextLabel *conhecimento READ conhecimento CONSTANT)
public:
    explicit PanelConhecimentoController(QObject *parent = nullptr);

    Button *buttonBack() const { return m_buttonBack; }
    Button *buttonCapturarFoto() const { return m_buttonCapturarFoto; }
    // The belt the text is for, as a heading.
    TextLabel *txFaixa() const { return m_txFaixa; }
    TextLabel *conhecimento() const { return m_conhecimento; }

    Q_INVOKABLE void onButtonBackClicked();
    Q_INVOKABLE void onButtonCapturarFotoClicked();

protected:
    void onShown() override;

private:
    void onConhecimentoReply(bool found);

    Button *m_buttonBack;
    Button *m_buttonCapturarFoto;
    TextLabel *m_txFaixa;
    TextLabel *m_conhecimento;
};
