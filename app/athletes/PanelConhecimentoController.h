// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "ModelProperty.h"
#include "PanelController.h"
#include "TextLabel.h"

// What the federation asks an athlete to know at his current belt. The text is asked for anew
// each time the panel is shown, so it follows the belt of the record as it then stands.
class PanelConhecimentoController : public PanelController
{
    Q_OBJECT
    DORVEL_MODEL(Button, buttonBack)
    DORVEL_MODEL(Button, buttonCapturarFoto)
    // The belt the text is for, as a heading.
    DORVEL_MODEL(TextLabel, txFaixa)
    DORVEL_MODEL(TextLabel, conhecimento)
public:
    explicit PanelConhecimentoController(QObject *parent = nullptr);

    Q_INVOKABLE void onButtonBackClicked();
    Q_INVOKABLE void onButtonCapturarFotoClicked();

protected:
    void onShown() override;

private:
    void onConhecimentoReply(bool found);
};
