// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "Dropdown.h"
#include "ImageView.h"
#include "InputField.h"
#include "ModelProperty.h"
#include "PanelController.h"
#include "TextLabel.h"
#include "UserInfo.h"

#include <QDate>
#include <QStringList>

#include <QtQml/qqmlregistration.h>
#include <functional>
#include <optional>

// The referee's desk at a competition: pick an event from the server's list, load an athlete by
// registration number, and record his weigh-in, classification and enrolment for that event.
class PanelClassificacaoCtrl : public PanelController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its scene")
    DORVEL_MODEL(TextLabel, nomeUsuario)
    DORVEL_MODEL(TextLabel, academia)
    DORVEL_MODEL(TextLabel, anuidade)
    DORVEL_MODEL(ImageView, fotoAtleta)
    DORVEL_MODEL(InputField, dtNascto)
    DORVEL_MODEL(InputField, idAtleta)
    DORVEL_MODEL(InputField, peso)
    DORVEL_MODEL(Dropdown, ddPeso)
    DORVEL_MODEL(Dropdown, ddListaCategoria)
    DORVEL_MODEL(Dropdown, ddEvento)
    DORVEL_MODEL(Dropdown, ddSexo)
    DORVEL_MODEL(Dropdown, ddModalidade)
    DORVEL_MODEL(Dropdown, ddClassificacao)
    DORVEL_MODEL(Button, buttonLocalizar)
    DORVEL_MODEL(Button, buttonPesoOK)
    DORVEL_MODEL(Button, buttonClassificacao)
    DORVEL_MODEL(Button, buttonInscreverFiliado)
    DORVEL_MODEL(Button, buttonBack)
    DORVEL_MODEL(Button, buttonLerCarteirinha)
public:
    explicit PanelClassificacaoCtrl(QObject *parent = nullptr);

    // The loaded athlete; null when none is loaded.
    const UserInfo *atleta() const { return m_atleta ? &*m_atleta : nullptr; }

    Q_INVOKABLE void getListaEventos();
    Q_INVOKABLE void onButtonLocalizarClicked();
    Q_INVOKABLE void onButtonPesoOKClicked();
    Q_INVOKABLE void onButtonClassificacaoClicked();
    Q_INVOKABLE void onButtonInscreverFiliadoClicked();
    Q_INVOKABLE void OnButtonBackClicked();
    // Leaves for the QR-reading scene; a card read there comes back to this desk.
    Q_INVOKABLE void onButtonLerCarteirinhaClicked();

    // The reader's way back to the desk, which lives in the main scene: the next main scene
    // opens on the desk, with the event and modality chosen before, and loads the athlete
    // whose card was read (nobody when `athleteId` is empty, the reader left without a card).
    static void returnFromReader(const QString &athleteId);
    // Loads the athlete as the desk's own search does, from the identifier a card carries.
    void loadScannedCard(const QString &athleteId);
    // Forgets a trip to the reader; a fresh app run starts without one.
    static void resetReaderTrip();

    // The identifier of an option "identifier-label": the text before the first "-", the whole
    // text when there is none.
    static QString optionIdentifier(const QString &option);
    // What PESO carries: the qualifier, the weight as typed and the unit ("até 58 kg").
    QString weightText() const;

    // The desk's own messages, for the cases the server never sees.
    static inline const QString kSelectToWeigh
        = QStringLiteral("É necessário selecionar um filiado para pesa-lo");
    static inline const QString kSelectToClassify
        = QStringLiteral("É necessário selecionar um filiado para classifica-lo");
    static inline const QString kSelectToEnrol
        = QStringLiteral("É necessário selecionar um filiado para inscrevê-lo");
    static inline const QString kNoEvent = QStringLiteral("Selecione um evento da lista");
    static inline const QString kNoModality = QStringLiteral("Selecione uma modalidade");
    static inline const QString kNoClassification = QStringLiteral("Selecione uma classificação");
    static inline const QString kNoWeight = QStringLiteral("Informe o peso do filiado");

    // The day the age category is worked out on; the device's date unless a test sets one.
    std::function<QDate()> today = [] { return QDate::currentDate(); };

    void start() override;

protected:
    void onShown() override;

private:
    enum class DeskAction { Weigh, Classify, Enrol };

    static QStringList preencheListaCategoria();
    static QStringList preencheListaPeso();
    void setUp();
    void onEventListReply(bool listed);
    // What the referee chose survives the trip to the reader, which replaces the main scene.
    void keepChoices() const;
    void restoreChoices();
    void preenchePanelDados(const QString &data);
    void onAthleteReply(bool found);
    void fillFromRecord(const UserInfo &record);
    // Name, academy, annuity, birth date and photo; the weight and the drop-downs stay.
    void clearCard();
    // The checks every desk action makes before it sends: an athlete, then the drop-downs.
    bool readyFor(DeskAction action, const QString &noAthleteMessage);
    void sendDeskCommand(DeskAction action);
    void onDeskReply(DeskAction action, bool done);

    std::optional<UserInfo> m_atleta;
    bool m_setUpDone = false;
    bool m_eventListLoaded = false;
    bool m_eventListPending = false;
};
