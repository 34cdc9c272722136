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
    DORVEL_ATHLETE_RECORD_MODELS(m_record)
public:
    explicit PanelAtletaController(QObject *parent = nullptr);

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
