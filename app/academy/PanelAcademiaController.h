// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "InputField.h"
#include "PanelController.h"

class InputFieldMaskTelefone;

// The logged-in academy's home: its record, the four fields it may correct and save with
// ACADEMIA_UPDATE, and the ways to its athletes, payments and receipts.
class PanelAcademiaController : public PanelController
{
    Q_OBJECT
    Q_PROPERTY(Button *buttonSalvarAcademia READ buttonSalvarAcademia CONSTANT)
    Q_PROPERTY(Button *buttonAlunos READ buttonAlunos CONSTANT)
    Q_PROPERTY(Button *buttonBack READ buttonBack CONSTANT)
    Q_PROPERTY(Button *buttonPayment READ buttonPayment CONSTANT)
    Q_PROPERTY(Button *buttonReceimentos READ buttonReceimentos CONSTANT)
    Q_PROPERTY(InputField *ifId READ ifId CONSTANT)
    Q_PROPERTY(InputField *ifNomeFantasia READ ifNomeFantasia CONSTANT)
    Q_PROPERTY(InputField *ifCpfCnpjNumero READ ifCpfCnpjNumero CONSTANT)
    Q_PROPERTY(InputField *ifAnuidade READ ifAnuidade CONSTANT)
    Q_PROPERTY(InputField *ifAcademia READ ifAcademia CONSTANT)
    Q_PROPERTY(InputField *ifEMail READ ifEMail CONSTANT)
    Q_PROPERTY(InputField *ifCelPhone READ ifCelPhone CONSTANT)
    Q_PROPERTY(InputField *ifTipoAcademia READ ifTipoAcademia CONSTANT)
    Q_PROPERTY(InputField *ifWebSite READ ifWebSite CONSTANT)
    Q_PROPERTY(InputField *ifLatidute READ ifLatidute CONSTANT)
    Q_PROPERTY(InputField *ifLongitude READ ifLongitude CONSTANT)
    Q_PROPERTY(QObject *maskCelPhone READ maskCelPhone CONSTANT)
public:
    explicit PanelAcademiaController(QObject *parent = nullptr);

    Button *buttonSalvarAcademia() const { return m_buttonSalvarAcademia; }
    Button *buttonAlunos() const { return m_buttonAlunos; }
    Button *buttonBack() const { return m_buttonBack; }
    Button *buttonPayment() const { return m_buttonPayment; }
    Button *buttonReceimentos() const { return m_buttonReceimentos; }
    InputField *ifId() const { return m_ifId; }
    InputField *ifNomeFantasia() const { return m_ifNomeFantasia; }
    InputField *ifCpfCnpjNumero() const { return m_ifCpfCnpjNumero; }
    InputField *ifAnuidade() const { return m_ifAnuidade; }
    InputField *ifAcademia() const { return m_ifAcademia; }
    InputField *ifEMail() const { return m_ifEMail; }
    InputField *ifCelPhone() const { return m_ifCelPhone; }
    InputField *ifTipoAcademia() const { return m_ifTipoAcademia; }
    InputField *ifWebSite() const { return m_ifWebSite; }
    InputField *ifLatidute() const { return m_ifLatidute; }
    InputField *ifLongitude() const { return m_ifLongitude; }
    QObject *maskCelPhone() const;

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

    Button *m_buttonSalvarAcademia;
    Button *m_buttonAlunos;
    Button *m_buttonBack;
    Button *m_buttonPayment;
    Button *m_buttonReceimentos;
    InputField *m_ifId;
    InputField *m_ifNomeFantasia;
    InputField *m_ifCpfCnpjNumero;
    InputField *m_ifAnuidade;
    InputField *m_ifAcademia;
    InputField *m_ifEMail;
    InputField *m_ifCelPhone;
    InputField *m_ifTipoAcademia;
    InputField *m_ifWebSite;
    InputField *m_ifLatidute;
    InputField *m_ifLongitude;
    InputFieldMaskTelefone *m_maskCelPhone;
};
