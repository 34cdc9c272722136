// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "ImageView.h"
#include "InputField.h"
#include "PanelController.h"
#include "Toggle.h"

class InputFieldMaskCPF;
class InputFieldMaskDate;
class InputFieldMaskPhone;

// The logged-in athlete's own panel: his record as it stands, the fields he may correct and
// save with USER_UPDATE, and the ways to the photo, belt knowledge, payment, details and, for a
// referee, the event desk.
class PanelAtletaController : public PanelController
{
    Q_OBJECT
    Q_PROPERTY(Button *buttonBack READ buttonBack CONSTANT)
    Q_PROPERTY(Button *buttonSalvarAtleta READ buttonSalvarAtleta CONSTANT)
    Q_PROPERTY(Button *buttonCapturarFoto READ buttonCapturarFoto CONSTANT)
    Q_PROPERTY(Button *buttonConhecimentoFaixa READ buttonConhecimentoFaixa CONSTANT)
    Q_PROPERTY(Button *buttonCampeonato READ buttonCampeonato CONSTANT)
    Q_PROPERTY(Button *buttonPayment READ buttonPayment CONSTANT)
    Q_PROPERTY(Button *buttonDetalhes READ buttonDetalhes CONSTANT)
    Q_PROPERTY(InputField *ifRegZenta READ ifRegZenta CONSTANT)
    Q_PROPERTY(InputField *ifCpfNumero READ ifCpfNumero CONSTANT)
    Q_PROPERTY(InputField *ifDTNascto READ ifDTNascto CONSTANT)
    Q_PROPERTY(InputField *ifAnuidade READ ifAnuidade CONSTANT)
    Q_PROPERTY(InputField *ifNome READ ifNome CONSTANT)
    Q_PROPERTY(InputField *ifGrau READ ifGrau CONSTANT)
    Q_PROPERTY(InputField *ifFaixa READ ifFaixa CONSTANT)
    Q_PROPERTY(InputField *ifCarencia READ ifCarencia CONSTANT)
    Q_PROPERTY(InputField *ifAcademia READ ifAcademia CONSTANT)
    Q_PROPERTY(InputField *ifEMail READ ifEMail CONSTANT)
    Q_PROPERTY(InputField *ifCelPhone READ ifCelPhone CONSTANT)
    Q_PROPERTY(InputField *ifPeso READ ifPeso CONSTANT)
    Q_PROPERTY(InputField *ifSenha READ ifSenha CONSTANT)
    Q_PROPERTY(Toggle *tgMasc READ tgMasc CONSTANT)
    Q_PROPERTY(Toggle *tgFem READ tgFem CONSTANT)
    Q_PROPERTY(ImageView *fotoAtleta READ fotoAtleta CONSTANT)
    Q_PROPERTY(QObject *maskCpf READ maskCpf CONSTANT)
    Q_PROPERTY(QObject *maskDate READ maskDate CONSTANT)
    Q_PROPERTY(QObject *maskCelPhone READ maskCelPhone CONSTANT)
public:
    explicit PanelAtletaController(QObject *parent = nullptr);

    Button *buttonBack() const { return m_buttonBack; }
    Button *buttonSalvarAtleta() const { return m_buttonSalvarAtleta; }
    Button *buttonCapturarFoto() const { return m_buttonCapturarFoto; }
    Button *buttonConhecimentoFaixa() const { return m_buttonConhecimentoFaixa; }
    Button *buttonCampeonato() const { return m_buttonCampeonato; }
    Button *buttonPayment() const { return m_buttonPayment; }
    Button *buttonDetalhes() const { return m_buttonDetalhes; }
    InputField *ifRegZenta() const { return m_ifRegZenta; }
    InputField *ifCpfNumero() const { return m_ifCpfNumero; }
    InputField *ifDTNascto() const { return m_ifDTNascto; }
    InputField *ifAnuidade() const { return m_ifAnuidade; }
    InputField *ifNome() const { return m_ifNome; }
    InputField *ifGrau() const { return m_ifGrau; }
    InputField *ifFaixa() const { return m_ifFaixa; }
    InputField *ifCarencia() const { return m_ifCarencia; }
    InputField *ifAcademia() const { return m_ifAcademia; }
    InputField *ifEMail() const { return m_ifEMail; }
    InputField *ifCelPhone() const { return m_ifCelPhone; }
    InputField *ifPeso() const { return m_ifPeso; }
    InputField *ifSenha() const { return m_ifSenha; }
    Toggle *tgMasc() const { return m_tgMasc; }
    Toggle *tgFem() const { return m_tgFem; }
    ImageView *fotoAtleta() const { return m_fotoAtleta; }
    QObject *maskCpf() const;
    QObject *maskDate() const;
    QObject *maskCelPhone() const;

    Q_INVOKABLE void onButtonBackClicked();
    Q_INVOKABLE void onButtonSalvarAtletaClicked();
    Q_INVOKABLE void onButtonCampeonatoClicked();
    Q_INVOKABLE void onButtonPaymentClicked();
    Q_INVOKABLE void onButtonCapturarFotoClicked();
    Q_INVOKABLE void onButtonConhecimentoFaixaClicked();
    Q_INVOKABLE void onButtonDetalhesClicked();

    // The annuity as the panel and the card show it; null when the field is to stay as it is
    // (three characters or fewer).
    static QString annuityText(const QString &anuidade);
    // The weight as the save reads it: a whole decimal number with an optional sign, 0 otherwise.
    static int weightValue(const QString &peso);

protected:
    void onShown() override;

private:
    void salavarsuario();
    void onUpdateReply(const QString &response);

    Button *m_buttonBack;
    Button *m_buttonSalvarAtleta;
    Button *m_buttonCapturarFoto;
    Button *m_buttonConhecimentoFaixa;
    Button *m_buttonCampeonato;
    Button *m_buttonPayment;
    Button *m_buttonDetalhes;
    InputField *m_ifRegZenta;
    InputField *m_ifCpfNumero;
    InputField *m_ifDTNascto;
    InputField *m_ifAnuidade;
    InputField *m_ifNome;
    InputField *m_ifGrau;
    InputField *m_ifFaixa;
    InputField *m_ifCarencia;
    InputField *m_ifAcademia;
    InputField *m_ifEMail;
    InputField *m_ifCelPhone;
    InputField *m_ifPeso;
    InputField *m_ifSenha;
    Toggle *m_tgMasc;
    Toggle *m_tgFem;
    ImageView *m_fotoAtleta;
    InputFieldMaskCPF *m_maskCpf;
    InputFieldMaskDate *m_maskDate;
    InputFieldMaskPhone *m_maskCelPhone;
};
