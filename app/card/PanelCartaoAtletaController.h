// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "ImageView.h"
#include "PanelController.h"
#include "RawImage.h"
#include "TextLabel.h"

// The data side of the membership card: the athlete's registration data, photo and QR code.
// Reads the current athlete record each time it is shown; keeps the screen at full brightness
// while shown, so a scanner at the gym door can read the code.
class PanelCartaoAtletaController : public PanelController
{
    Q_OBJECT
    Q_PROPERTY(Button *buttonBack READ buttonBack CONSTANT)
    Q_PROPERTY(Button *buttonAtleta READ buttonAtleta CONSTANT)
    Q_PROPERTY(TextLabel *ifRegZenta READ ifRegZenta CONSTANT)
    Q_PROPERTY(TextLabel *ifCpfNumero READ ifCpfNumero CONSTANT)
    Q_PROPERTY(TextLabel *ifDTNascto READ ifDTNascto CONSTANT)
    Q_PROPERTY(TextLabel *ifAnuidade READ ifAnuidade CONSTANT)
    Q_PROPERTY(TextLabel *txStatusAnuidade READ txStatusAnuidade CONSTANT)
    Q_PROPERTY(TextLabel *ifNome READ ifNome CONSTANT)
    Q_PROPERTY(TextLabel *ifGrau READ ifGrau CONSTANT)
    Q_PROPERTY(TextLabel *ifFaixa READ ifFaixa CONSTANT)
    Q_PROPERTY(TextLabel *ifAcademia READ ifAcademia CONSTANT)
    Q_PROPERTY(TextLabel *ifPeso READ ifPeso CONSTANT)
    Q_PROPERTY(TextLabel *ifSexo READ ifSexo CONSTANT)
    Q_PROPERTY(ImageView *fotoAtleta READ fotoAtleta CONSTANT)
    Q_PROPERTY(RawImage *imageQrCode READ imageQrCode CONSTANT)
public:
    explicit PanelCartaoAtletaController(QObject *parent = nullptr);

    Button *buttonBack() const { return m_buttonBack; }
    Button *buttonAtleta() const { return m_buttonAtleta; }
    TextLabel *ifRegZenta() const { return m_ifRegZenta; }
    TextLabel *ifCpfNumero() const { return m_ifCpfNumero; }
    TextLabel *ifDTNascto() const { return m_ifDTNascto; }
    TextLabel *ifAnuidade() const { return m_ifAnuidade; }
    TextLabel *txStatusAnuidade() const { return m_txStatusAnuidade; }
    TextLabel *ifNome() const { return m_ifNome; }
    TextLabel *ifGrau() const { return m_ifGrau; }
    TextLabel *ifFaixa() const { return m_ifFaixa; }
    TextLabel *ifAcademia() const { return m_ifAcademia; }
    TextLabel *ifPeso() const { return m_ifPeso; }
    TextLabel *ifSexo() const { return m_ifSexo; }
    ImageView *fotoAtleta() const { return m_fotoAtleta; }
    RawImage *imageQrCode() const { return m_imageQrCode; }

    Q_INVOKABLE void onButtonAtletaClicked();
    Q_INVOKABLE void onButtonBackClicked();

protected:
    void onShown() override;
    void onHidden() override;

private:
    Button *m_buttonBack;
    Button *m_buttonAtleta;
    TextLabel *m_ifRegZenta;
    TextLabel *m_ifCpfNumero;
    TextLabel *m_ifDTNascto;
    TextLabel *m_ifAnuidade;
    TextLabel *m_txStatusAnuidade;
    TextLabel *m_ifNome;
    TextLabel *m_ifGrau;
    TextLabel *m_ifFaixa;
    TextLabel *m_ifAcademia;
    TextLabel *m_ifPeso;
    TextLabel *m_ifSexo;
    ImageView *m_fotoAtleta;
    RawImage *m_imageQrCode;
};
