// SPDX-License-Identifier: MIT
#pragma once

#include "AthleteRecordFields.h"
#include "Button.h"
#include "ModelProperty.h"
#include "PanelController.h"

#include <QImage>

// The academy's athlete records: one athlete at a time, moved first, previous, next and last by
// the server's order, found by registration number or name, started anew, and saved with the
// command form of USER_UPDATE. The position is the current record's identifier alone.
class PanelAtletaAcademiaController : public PanelController
{
    Q_OBJECT
    DORVEL_MODEL(Button, buttonBack)
    DORVEL_MODEL(Button, buttonSalvarAtleta)
    DORVEL_MODEL(Button, buttonCapturarFoto)
    DORVEL_MODEL(Button, buttonProximoAtleta)
    DORVEL_MODEL(Button, buttonAnteriorAtleta)
    DORVEL_MODEL(Button, buttonUltimoAtleta)
    DORVEL_MODEL(Button, buttonPrimeiroAtleta)
    DORVEL_MODEL(Button, buttonLocalizaAtletaNome)
    DORVEL_MODEL(Button, buttonLocalizaAtletaRegZenta)
    DORVEL_MODEL(Button, buttonListaAtletas)
    DORVEL_MODEL(Button, buttonAdd)
    DORVEL_MODEL(Button, buttonDetalhes)
    DORVEL_ATHLETE_RECORD_MODELS(m_record)
public:
    explicit PanelAtletaAcademiaController(QObject *parent = nullptr);

    // Shown when the athlete has no photo, or one that does not decode.
    const QImage &defaultPhoto() const { return m_defaultPhoto; }

    Q_INVOKABLE void onButtonBackClicked();
    Q_INVOKABLE void onButtonPrimeiroAtletaClicked();
    Q_INVOKABLE void onButtonAnteriorAtletaClicked();
    Q_INVOKABLE void onButtonProximoAtletaClicked();
    Q_INVOKABLE void onButtonUltimoAtletaClicked();
    Q_INVOKABLE void oButtonLocalizaRegistroRegZENTAClicked();
    Q_INVOKABLE void onButtonLocalizaRegistroRegNomeBCK();
    Q_INVOKABLE void onButtonLocalizaRegistroRegNome();
    Q_INVOKABLE void onButtonAddClicked();
    Q_INVOKABLE void onButtonSalvarAtletaClicked();
    Q_INVOKABLE void onButtonCapturarFotoClicked();
    Q_INVOKABLE void onButtonDetalhesClicked();

protected:
    void onShown() override;

private:
    void showRecord();
    void movimentaRegistro(const QString &mov);
    void loadRecord(const QString &query);
    void salvarUsuario();
    void onUpdateReply(bool saved);

    AthleteRecordFields m_record;
    QImage m_defaultPhoto;
};
