// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "GradientEffect.h"
#include "ImageView.h"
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
    Q_PROPERTY(Button *buttonBack READ buttonBack CONSTANT)
    Q_PROPERTY(Button *buttonAtleta READ buttonAtleta CONSTANT)
    Q_PROPERTY(GradientEffect *gradienteCorFaixa READ gradienteCorFaixa CONSTANT)
    Q_PROPERTY(TextLabel *txRegZentaBranca READ txRegZentaBranca CONSTANT)
    Q_PROPERTY(TextLabel *txNomeBranca READ txNomeBranca CONSTANT)
    Q_PROPERTY(TextLabel *txRegZenta READ txRegZenta CONSTANT)
    Q_PROPERTY(TextLabel *txNome READ txNome CONSTANT)
    Q_PROPERTY(TextLabel *txtGub READ txtGub CONSTANT)
    Q_PROPERTY(TextLabel *txStatusAnuidade READ txStatusAnuidade CONSTANT)
    Q_PROPERTY(WidgetModel *cartaoBranca READ cartaoBranca CONSTANT)
    Q_PROPERTY(WidgetModel *panel4 READ panel4 CONSTANT)
    Q_PROPERTY(ImageView *cartaoResto READ cartaoResto CONSTANT)
    Q_PROPERTY(RawImage *imageQrCode0 READ imageQrCode0 CONSTANT)
    Q_PROPERTY(RawImage *imageQrCode1 READ imageQrCode1 CONSTANT)
public:
    explicit PanelCartaoFrenteController(QObject *parent = nullptr);

    // Belt colours by code 0-10 and backgrounds 0-15; see CardDesigns.
    QList<QColor> corFaixa;
    QList<QImage> cartao;
    // Both show the same QR code.
    QList<RawImage *> imageQrCode;

    Button *buttonBack() const { return m_buttonBack; }
    Button *buttonAtleta() const { return m_buttonAtleta; }
    GradientEffect *gradienteCorFaixa() const { return m_gradienteCorFaixa; }
    TextLabel *txRegZentaBranca() const { return m_txRegZentaBranca; }
    TextLabel *txNomeBranca() const { return m_txNomeBranca; }
    TextLabel *txRegZenta() const { return m_txRegZenta; }
    TextLabel *txNome() const { return m_txNome; }
    TextLabel *txtGub() const { return m_txtGub; }
    TextLabel *txStatusAnuidade() const { return m_txStatusAnuidade; }
    WidgetModel *cartaoBranca() const { return m_cartaoBranca; }
    WidgetModel *panel4() const { return m_panel4; }
    ImageView *cartaoResto() const { return m_cartaoResto; }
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

    Button *m_buttonBack;
    Button *m_buttonAtleta;
    GradientEffect *m_gradienteCorFaixa;
    TextLabel *m_txRegZentaBranca;
    TextLabel *m_txNomeBranca;
    TextLabel *m_txRegZenta;
    TextLabel *m_txNome;
    TextLabel *m_txtGub;
    TextLabel *m_txStatusAnuidade;
    WidgetModel *m_cartaoBranca;
    WidgetModel *m_panel4;
    ImageView *m_cartaoResto;
};
