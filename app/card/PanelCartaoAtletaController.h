// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "ImageView.h"
#include "ModelProperty.h"
#include "PanelController.h"
#include "RawImage.h"
#include "TextLabel.h"

// The data side of the membership card: the athlete's registration data, photo and QR code.
// Reads the current athlete record each time it is shown; keeps the screen at full brightness
// while shown, so a scanner at the gym door can read the code.
class PanelCartaoAtletaController : public PanelController
{
    Q_OBJECT
    DORVEL_MODEL(Button, buttonBack)
    DORVEL_MODEL(Button, buttonAtleta)
    DORVEL_MODEL(TextLabel, ifRegZenta)
    DORVEL_MODEL(TextLabel, ifCpfNumero)
    DORVEL_MODEL(TextLabel, ifDTNascto)
    DORVEL_MODEL(TextLabel, ifAnuidade)
    DORVEL_MODEL(TextLabel, txStatusAnuidade)
    DORVEL_MODEL(TextLabel, ifNome)
    DORVEL_MODEL(TextLabel, ifGrau)
    DORVEL_MODEL(TextLabel, ifFaixa)
    DORVEL_MODEL(TextLabel, ifAcademia)
    DORVEL_MODEL(TextLabel, ifPeso)
    DORVEL_MODEL(TextLabel, ifSexo)
    DORVEL_MODEL(ImageView, fotoAtleta)
    DORVEL_MODEL(RawImage, imageQrCode)
public:
    explicit PanelCartaoAtletaController(QObject *parent = nullptr);

    Q_INVOKABLE void onButtonAtletaClicked();
    Q_INVOKABLE void onButtonBackClicked();

protected:
    void onShown() override;
    void onHidden() override;
};
