// SPDX-License-Identifier: MIT
#pragma once

#include "ImageView.h"
#include "InputField.h"
#include "InputFieldMaskCPF.h"
#include "InputFieldMaskDate.h"
#include "InputFieldMaskPhone.h"
#include "Toggle.h"

#include <QImage>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class UserInfo;

// The widgets of one athlete record, as the athlete's own panel and the academy's athlete
// records both show and save it. The panels differ in the photo they show for none, in their
// save messages and in how they send the record; those stay with each panel.
// A QML type too, so that one form view (AthleteRecordForm) shows the record for both panels.
class AthleteRecordFields : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Part of its panel's controller")
    Q_PROPERTY(InputField *ifRegZenta MEMBER ifRegZenta CONSTANT)
    Q_PROPERTY(InputField *ifCpfNumero MEMBER ifCpfNumero CONSTANT)
    Q_PROPERTY(InputField *ifDTNascto MEMBER ifDTNascto CONSTANT)
    Q_PROPERTY(InputField *ifAnuidade MEMBER ifAnuidade CONSTANT)
    Q_PROPERTY(InputField *ifNome MEMBER ifNome CONSTANT)
    Q_PROPERTY(InputField *ifGrau MEMBER ifGrau CONSTANT)
    Q_PROPERTY(InputField *ifFaixa MEMBER ifFaixa CONSTANT)
    Q_PROPERTY(InputField *ifCarencia MEMBER ifCarencia CONSTANT)
    Q_PROPERTY(InputField *ifAcademia MEMBER ifAcademia CONSTANT)
    Q_PROPERTY(InputField *ifEMail MEMBER ifEMail CONSTANT)
    Q_PROPERTY(InputField *ifCelPhone MEMBER ifCelPhone CONSTANT)
    Q_PROPERTY(InputField *ifPeso MEMBER ifPeso CONSTANT)
    Q_PROPERTY(InputField *ifSenha MEMBER ifSenha CONSTANT)
    Q_PROPERTY(Toggle *tgMasc MEMBER tgMasc CONSTANT)
    Q_PROPERTY(Toggle *tgFem MEMBER tgFem CONSTANT)
    Q_PROPERTY(ImageView *fotoAtleta MEMBER fotoAtleta CONSTANT)
    Q_PROPERTY(InputFieldMaskCPF *maskCpf MEMBER maskCpf CONSTANT)
    Q_PROPERTY(InputFieldMaskDate *maskDate MEMBER maskDate CONSTANT)
    Q_PROPERTY(InputFieldMaskPhone *maskCelPhone MEMBER maskCelPhone CONSTANT)
public:
    // The models become the owner's children, named as the panels' views find them. Editable
    // are exactly the fields a save writes; a panel opens any other itself. The two sex toggles
    // behave as a choice of two. The object itself is a child of the owner too, held by value
    // in it: it goes before the owner deletes its children.
    explicit AthleteRecordFields(QObject *owner);

    InputField *const ifRegZenta;
    InputField *const ifCpfNumero;
    InputField *const ifDTNascto;
    InputField *const ifAnuidade;
    InputField *const ifNome;
    InputField *const ifGrau;
    InputField *const ifFaixa;
    InputField *const ifCarencia;
    InputField *const ifAcademia;
    InputField *const ifEMail;
    InputField *const ifCelPhone;
    InputField *const ifPeso;
    InputField *const ifSenha;
    Toggle *const tgMasc;
    Toggle *const tgFem;
    ImageView *const fotoAtleta;
    InputFieldMaskCPF *const maskCpf;
    InputFieldMaskDate *const maskDate;
    InputFieldMaskPhone *const maskCelPhone;

    // Fills every text field and the sex toggles from `user`, each empty where the record is:
    // nothing of a record shown before stays. Masked fields take their stored values through
    // their masks (InputFieldMask::showStored). The photo is each panel's own.
    void showRecord(const UserInfo &user);

    // A save's messages, in the order the save checks the fields: for a field left empty, and
    // for one whose value is not valid.
    struct SaveMessages
    {
        QString cpf;
        QString dtNascto;
        QString nome;
        QString email;
        QString celular;
        QString peso;
        QString cpfInvalid;
        QString dtNasctoInvalid;
        QString emailInvalid;
        QString celularInvalid;
    };
    // Reads CPF, birth date, name, e-mail, phone and weight trimmed, writing each into the record
    // as soon as it passes, so a refusal leaves the earlier ones written. A field must not be
    // empty; CPF, date and phone must pass their masks' rules unless they still hold the value
    // stored (sent back as it came), and the e-mail must have the form name@domain. Then the
    // weight must be at least 10 kg, and the sex follows the toggles. Returns the first
    // refusal's message, or a null string when the record may be sent.
    QString writeChecked(UserInfo &user, const SaveMessages &messages) const;

    // name@domain, the domain with at least one dot, no blanks.
    static bool isEmailAddress(const QString &email);

    // The record's photo, decoded; a null image when it has none or its bytes are no picture.
    static QImage photoOf(const UserInfo &user);
    // The annuity as the panels and the card show it; null when there is none to show (three
    // characters or fewer are only the prefix).
    static QString annuityText(const QString &anuidade);
    // The weight as the save reads it: a whole decimal number with an optional sign, 0 otherwise.
    static int weightValue(const QString &peso);
};

// The record's models as CONSTANT properties of the panel that holds `record`, its
// AthleteRecordFields member, under the names the models carry, and the record itself as
// `recordFields`, for the form view. It leaves the class in its private section.
// Type is a type and name a member name: neither can be put in parentheses.
// NOLINTBEGIN(bugprone-macro-parentheses)
// clang-format off
#define DORVEL_RECORD_MODEL(Type, name, record)                                                    \
    Q_PROPERTY(Type *name READ name CONSTANT)                                                      \
public:                                                                                            \
    Type *name() const { return (record).name; }                                                   \
                                                                                                   \
private:
#define DORVEL_ATHLETE_RECORD_MODELS(record)                                                       \
    Q_PROPERTY(AthleteRecordFields *recordFields READ recordFields CONSTANT)                       \
public:                                                                                            \
    AthleteRecordFields *recordFields() { return &(record); }                                      \
                                                                                                   \
private:                                                                                           \
    DORVEL_RECORD_MODEL(InputField, ifRegZenta, record)                                            \
    DORVEL_RECORD_MODEL(InputField, ifCpfNumero, record)                                           \
    DORVEL_RECORD_MODEL(InputField, ifDTNascto, record)                                            \
    DORVEL_RECORD_MODEL(InputField, ifAnuidade, record)                                            \
    DORVEL_RECORD_MODEL(InputField, ifNome, record)                                                \
    DORVEL_RECORD_MODEL(InputField, ifGrau, record)                                                \
    DORVEL_RECORD_MODEL(InputField, ifFaixa, record)                                               \
    DORVEL_RECORD_MODEL(InputField, ifCarencia, record)                                            \
    DORVEL_RECORD_MODEL(InputField, ifAcademia, record)                                            \
    DORVEL_RECORD_MODEL(InputField, ifEMail, record)                                               \
    DORVEL_RECORD_MODEL(InputField, ifCelPhone, record)                                            \
    DORVEL_RECORD_MODEL(InputField, ifPeso, record)                                                \
    DORVEL_RECORD_MODEL(InputField, ifSenha, record)                                               \
    DORVEL_RECORD_MODEL(Toggle, tgMasc, record)                                                    \
    DORVEL_RECORD_MODEL(Toggle, tgFem, record)                                                     \
    DORVEL_RECORD_MODEL(ImageView, fotoAtleta, record)                                             \
    DORVEL_RECORD_MODEL(InputFieldMaskCPF, maskCpf, record)                                        \
    DORVEL_RECORD_MODEL(InputFieldMaskDate, maskDate, record)                                      \
    DORVEL_RECORD_MODEL(InputFieldMaskPhone, maskCelPhone, record)
// clang-format on
// NOLINTEND(bugprone-macro-parentheses)
