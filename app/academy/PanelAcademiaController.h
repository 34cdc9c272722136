// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "InputField.h"
#include "InputFieldMaskTelefone.h"
#include "ModelProperty.h"
#include "PanelController.h"
#include <QtQml/qqmlregistration.h>

// The logged-in academy's home: its record, the four fields it may correct and save with
// ACADEMIA_UPDATE, and the ways to its athletes, payments and receipts.
class PanelAcademiaController : public PanelController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its scene")
    DORVEL_MODEL(Button, buttonSalvarAcademia)
    DORVEL_MODEL(Button, buttonAlunos)
    DORVEL_MODEL(Button, buttonBack)
    DORVEL_MODEL(Button, buttonPayment)
    DORVEL_MODEL(Button, buttonReceimentos)
    DORVEL_MODEL(InputField, ifId)
    DORVEL_MODEL(InputField, ifNomeFantasia)
    // CPF or CNPJ: no mask, since the CPF mask takes eleven digits and a CNPJ has fourteen.
    DORVEL_MODEL(InputField, ifCpfCnpjNumero)
    DORVEL_MODEL(InputField, ifAnuidade)
    DORVEL_MODEL(InputField, ifAcademia)
    DORVEL_MODEL(InputField, ifEMail)
    DORVEL_MODEL(InputField, ifCelPhone)
    DORVEL_MODEL(InputField, ifTipoAcademia)
    // Shown, never read back: the save sends what came at login.
    DORVEL_MODEL(InputField, ifWebSite)
    DORVEL_MODEL(InputField, ifLatidute)
    DORVEL_MODEL(InputField, ifLongitude)
    Q_PROPERTY(InputFieldMaskTelefone *maskCelPhone READ maskCelPhone CONSTANT)
public:
    explicit PanelAcademiaController(QObject *parent = nullptr);

    InputFieldMaskTelefone *maskCelPhone() const;

    Q_INVOKABLE void onButtonBackClicked();
    Q_INVOKABLE void onButtonSalvarAcademiaClicked();
    Q_INVOKABLE void onButtonAlunosClicked();
    Q_INVOKABLE void onButtonPaymentClicked();
    Q_INVOKABLE void onButtonReceimentos();

protected:
    void onShown() override;

private:
    void salvarAcademia();
    void onUpdateReply(bool saved);

    InputFieldMaskTelefone *m_maskCelPhone;
};
