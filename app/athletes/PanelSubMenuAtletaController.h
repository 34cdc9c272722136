// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "PanelController.h"
#include "TextLabel.h"

// The current athlete record at a glance, read-only: the athlete panel, the academy's athlete
// records and the event lists open it, and its back button returns to whichever did.
class PanelSubMenuAtletaController : public PanelController
{
    Q_OBJECT
    Q_PROPERTY(Button *buttonBack READ buttonBack CONSTANT)
    Q_PROPERTY(TextLabel *txNome READ txNome CONSTANT)
    Q_PROPERTY(TextLabel *txRegZenta READ txRegZenta CONSTANT)
    Q_PROPERTY(TextLabel *txTipo READ txTipo CONSTANT)
    Q_PROPERTY(TextLabel *txCpf READ txCpf CONSTANT)
    Q_PROPERTY(TextLabel *txNascimento READ txNascimento CONSTANT)
    Q_PROPERTY(TextLabel *txSexo READ txSexo CONSTANT)
    Q_PROPERTY(TextLabel *txPeso READ txPeso CONSTANT)
    Q_PROPERTY(TextLabel *txAcademia READ txAcademia CONSTANT)
    Q_PROPERTY(TextLabel *txFaixa READ txFaixa CONSTANT)
    Q_PROPERTY(TextLabel *txGrau READ txGrau CONSTANT)
    Q_PROPERTY(TextLabel *txAnuidade READ txAnuidade CONSTANT)
    Q_PROPERTY(TextLabel *txCarencia READ txCarencia CONSTANT)
    Q_PROPERTY(TextLabel *txEMail READ txEMail CONSTANT)
    Q_PROPERTY(TextLabel *txCelular READ txCelular CONSTANT)
public:
    explicit PanelSubMenuAtletaController(QObject *parent = nullptr);

    // Shown for a value the record does not hold.
    static inline const QString kMissing = QStringLiteral("Não informado");

    Button *buttonBack() const { return m_buttonBack; }
    TextLabel *txNome() const { return m_txNome; }
    TextLabel *txRegZenta() const { return m_txRegZenta; }
    TextLabel *txTipo() const { return m_txTipo; }
    TextLabel *txCpf() const { return m_txCpf; }
    TextLabel *txNascimento() const { return m_txNascimento; }
    TextLabel *txSexo() const { return m_txSexo; }
    TextLabel *txPeso() const { return m_txPeso; }
    TextLabel *txAcademia() const { return m_txAcademia; }
    TextLabel *txFaixa() const { return m_txFaixa; }
    TextLabel *txGrau() const { return m_txGrau; }
    TextLabel *txAnuidade() const { return m_txAnuidade; }
    TextLabel *txCarencia() const { return m_txCarencia; }
    TextLabel *txEMail() const { return m_txEMail; }
    TextLabel *txCelular() const { return m_txCelular; }

    Q_INVOKABLE void onButtonBackClicked();

protected:
    void onShown() override;

private:
    TextLabel *label(const char *name);

    Button *m_buttonBack;
    TextLabel *m_txNome;
    TextLabel *m_txRegZenta;
    TextLabel *m_txTipo;
    TextLabel *m_txCpf;
    TextLabel *m_txNascimento;
    TextLabel *m_txSexo;
    TextLabel *m_txPeso;
    TextLabel *m_txAcademia;
    TextLabel *m_txFaixa;
    TextLabel *m_txGrau;
    TextLabel *m_txAnuidade;
    TextLabel *m_txCarencia;
    TextLabel *m_txEMail;
    TextLabel *m_txCelular;
};
