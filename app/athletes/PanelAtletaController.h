// SPDX-License-Identifier: MIT
#pragma once

#include "AthleteRecordFields.h"
#include "Button.h"
#include "ModelProperty.h"
#include "PanelController.h"

// The logged-in athlete's own panel: his record as it stands, the fields he may correct and
// save with USER_UPDATE, and the ways to the photo, belt knowledge, payment, details and, for a
// referee, the event desk.
class PanelAtletaController : public PanelController
{
    Q_OBJECT
    DORVEL_MODEL(Button, buttonBack)
    DORVEL_MODEL(Button, buttonSalvarAtleta)
    DORVEL_MODEL(Button, buttonCapturarFoto)
    DORVEL_MODEL(Button, buttonConhecimentoFaixa)
    DORVEL_MODEL(Button, buttonCampeonato)
    DORVEL_MODEL(Button, buttonPayment)
    DORVEL_MODEL(Button, buttonDetalhes)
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

    InputField *ifRegZenta() const { return m_record.ifRegZenta; }
    InputField *ifCpfNumero() const { return m_record.ifCpfNumero; }
    InputField *ifDTNascto() const { return m_record.ifDTNascto; }
    InputField *ifAnuidade() const { return m_record.ifAnuidade; }
    InputField *ifNome() const { return m_record.ifNome; }
    InputField *ifGrau() const { return m_record.ifGrau; }
    InputField *ifFaixa() const { return m_record.ifFaixa; }
    InputField *ifCarencia() const { return m_record.ifCarencia; }
    InputField *ifAcademia() const { return m_record.ifAcademia; }
    InputField *ifEMail() const { return m_record.ifEMail; }
    InputField *ifCelPhone() const { return m_record.ifCelPhone; }
    InputField *ifPeso() const { return m_record.ifPeso; }
    InputField *ifSenha() const { return m_record.ifSenha; }
    Toggle *tgMasc() const { return m_record.tgMasc; }
    Toggle *tgFem() const { return m_record.tgFem; }
    ImageView *fotoAtleta() const { return m_record.fotoAtleta; }
    QObject *maskCpf() const { return m_record.maskCpf; }
    QObject *maskDate() const { return m_record.maskDate; }
    QObject *maskCelPhone() const { return m_record.maskCelPhone; }

    Q_INVOKABLE void onButtonBackClicked();
    Q_INVOKABLE void onButtonSalvarAtletaClicked();
    Q_INVOKABLE void onButtonCampeonatoClicked();
    Q_INVOKABLE void onButtonPaymentClicked();
    Q_INVOKABLE void onButtonCapturarFotoClicked();
    Q_INVOKABLE void onButtonConhecimentoFaixaClicked();
    Q_INVOKABLE void onButtonDetalhesClicked();

protected:
    void onShown() override;

private:
    void salavarsuario();
    void onUpdateReply(bool saved);

    AthleteRecordFields m_record;
};
