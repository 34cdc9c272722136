// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "Dropdown.h"
#include "ImageView.h"
#include "InputField.h"
#include "PanelController.h"
#include "TextLabel.h"
#include "UserInfo.h"

#include <QDate>
#include <QStringList>

#include <functional>
#include <optional>

// The referee's desk at a competition: pick an event from the server's list, load an athlete by
// registration number, and record his weigh-in, classification and enrolment for that event.
class PanelClassificacaoCtrl : public PanelController
{
    Q_OBJECT
    Q_PROPERTY(TextLabel *nomeUsuario READ nomeUsuario CONSTANT)
    Q_PROPERTY(TextLabel *academia READ academia CONSTANT)
    Q_PROPERTY(TextLabel *anuidade READ anuidade CONSTANT)
    Q_PROPERTY(ImageView *fotoAtleta READ fotoAtleta CONSTANT)
    Q_PROPERTY(InputField *dtNascto READ dtNascto CONSTANT)
    Q_PROPERTY(InputField *idAtleta READ idAtleta CONSTANT)
    Q_PROPERTY(InputField *peso READ peso CONSTANT)
    Q_PROPERTY(Dropdown *ddPeso READ ddPeso CONSTANT)
    Q_PROPERTY(Dropdown *ddListaCategoria READ ddListaCategoria CONSTANT)
    Q_PROPERTY(Dropdown *ddEvento READ ddEvento CONSTANT)
    Q_PROPERTY(Dropdown *ddSexo READ ddSexo CONSTANT)
    Q_PROPERTY(Dropdown *ddModalidade READ ddModalidade CONSTANT)
    Q_PROPERTY(Dropdown *ddClassificacao READ ddClassificacao CONSTANT)
    Q_PROPERTY(Button *buttonLocalizar READ buttonLocalizar CONSTANT)
    Q_PROPERTY(Button *buttonPesoOK READ buttonPesoOK CONSTANT)
    Q_PROPERTY(Button *buttonClassificacao READ buttonClassificacao CONSTANT)
    Q_PROPERTY(Button *buttonInscreverFiliado READ buttonInscreverFiliado CONSTANT)
    Q_PROPERTY(Button *buttonBack READ buttonBack CONSTANT)
    Q_PROPERTY(Button *buttonLerCarteirinha READ buttonLerCarteirinha CONSTANT)
public:
    explicit PanelClassificacaoCtrl(QObject *parent = nullptr);

    TextLabel *nomeUsuario() const { return m_nomeUsuario; }
    TextLabel *academia() const { return m_academia; }
    TextLabel *anuidade() const { return m_anuidade; }
    ImageView *fotoAtleta() const { return m_fotoAtleta; }
    InputField *dtNascto() const { return m_dtNascto; }
    InputField *idAtleta() const { return m_idAtleta; }
    InputField *peso() const { return m_peso; }
    Dropdown *ddPeso() const { return m_ddPeso; }
    Dropdown *ddListaCategoria() const { return m_ddListaCategoria; }
    Dropdown *ddEvento() const { return m_ddEvento; }
    Dropdown *ddSexo() const { return m_ddSexo; }
    Dropdown *ddModalidade() const { return m_ddModalidade; }
    Dropdown *ddClassificacao() const { return m_ddClassificacao; }
    Button *buttonLocalizar() const { return m_buttonLocalizar; }
    Button *buttonPesoOK() const { return m_buttonPesoOK; }
    Button *buttonClassificacao() const { return m_buttonClassificacao; }
    Button *buttonInscreverFiliado() const { return m_buttonInscreverFiliado; }
    Button *buttonBack() const { return m_buttonBack; }
    Button *buttonLerCarteirinha() const { return m_buttonLerCarteirinha; }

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
    void onEventListReply(const QString &response);
    // What the referee chose survives the trip to the reader, which replaces the main scene.
    void keepChoices() const;
    void restoreChoices();
    void preenchePanelDados(const QString &data);
    void onAthleteReply(const QString &response);
    void fillFromRecord(const UserInfo &record);
    // Name, academy, annuity, birth date and photo; the weight and the drop-downs stay.
    void clearCard();
    // The checks every desk action makes before it sends: an athlete, then the drop-downs.
    bool readyFor(DeskAction action, const QString &noAthleteMessage);
    void sendDeskCommand(DeskAction action);
    void onDeskReply(DeskAction action, const QString &response);

    TextLabel *m_nomeUsuario;
    TextLabel *m_academia;
    TextLabel *m_anuidade;
    ImageView *m_fotoAtleta;
    InputField *m_dtNascto;
    InputField *m_idAtleta;
    InputField *m_peso;
    Dropdown *m_ddPeso;
    Dropdown *m_ddListaCategoria;
    Dropdown *m_ddEvento;
    Dropdown *m_ddSexo;
    Dropdown *m_ddModalidade;
    Dropdown *m_ddClassificacao;
    Button *m_buttonLocalizar;
    Button *m_buttonPesoOK;
    Button *m_buttonClassificacao;
    Button *m_buttonInscreverFiliado;
    Button *m_buttonBack;
    Button *m_buttonLerCarteirinha;
    std::optional<UserInfo> m_atleta;
    bool m_setUpDone = false;
    bool m_eventListLoaded = false;
    bool m_eventListPending = false;
};
