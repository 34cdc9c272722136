// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "GradientEffect.h"
#include "ImageView.h"
#include "ModelProperty.h"
#include "PanelController.h"
#include "RawImage.h"
#include "TextLabel.h"

#include <QColor>
#include <QImage>
#include <QList>

// The front of the membership card: name and registration number on a design chosen by the
// graduation (a white card with the belt's colour up to the 3rd Dan, a black-belt card from the
// 4th Dan and for the Pon degrees), with the QR code. Full brightness while shown.
class PanelCartaoFrenteController : public PanelController
{
    Q_OBJECT
    DORVEL_MODEL(Button, buttonBack)
    DORVEL_MODEL(Button, buttonAtleta)
    DORVEL_MODEL(GradientEffect, gradienteCorFaixa)
    DORVEL_MODEL(TextLabel, txRegZentaBranca)
    DORVEL_MODEL(TextLabel, txNomeBranca)
    DORVEL_MODEL(TextLabel, txRegZenta)
    DORVEL_MODEL(TextLabel, txNome)
    DORVEL_MODEL(TextLabel, txtGub)
    DORVEL_MODEL(TextLabel, txStatusAnuidade)
    DORVEL_MODEL(WidgetModel, cartaoBranca)
    DORVEL_MODEL(WidgetModel, panel4)
    DORVEL_MODEL(ImageView, cartaoResto)
    Q_PROPERTY(RawImage *imageQrCode0 READ imageQrCode0 CONSTANT)
    Q_PROPERTY(RawImage *imageQrCode1 READ imageQrCode1 CONSTANT)
public:
    explicit PanelCartaoFrenteController(QObject *parent = nullptr);

    // Belt colours by code 0-10 and backgrounds 0-15; see CardDesigns.
    QList<QColor> corFaixa;
    QList<QImage> cartao;
    // Both show the same QR code.
    QList<RawImage *> imageQrCode;

    RawImage *imageQrCode0() const { return imageQrCode.at(0); }
    RawImage *imageQrCode1() const { return imageQrCode.at(1); }

    // The `cartao` entry for a code from 14 on: 14-19 give 1-6, 20 gives 6, 21-29 give 7-15.
    // Codes past the table fall back to entry 0, the plain card.
    static int backgroundIndex(int code);

    Q_INVOKABLE void onButtonAtletaClicked();
    Q_INVOKABLE void onButtonBackClicked();

protected:
    void onShown() override;
    void onHidden() override;

private:
    void showWhiteCard(int code);
};
