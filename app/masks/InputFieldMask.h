// SPDX-License-Identifier: MIT
#pragma once

#include "Behaviour.h"
#include "InputField.h"
#include "TextLabel.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>

// Common shape of the masked fields. The field keeps exactly what was typed; the mask only
// decorates: `textMask` holds the display form, and `textDefault` (the field's own text, as the
// view draws it) turns transparent once the mask is set up, so the view shows the mask label in
// its place. The view also takes `maxLength` and `inputPattern` to refuse anything but digits
// while typing; code that fills the field from a stored value is not cut or filtered.
class InputFieldMask : public Behaviour
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its controller")
    Q_PROPERTY(InputField *inputField READ inputField CONSTANT)
    Q_PROPERTY(TextLabel *textDefault READ textDefault CONSTANT)
    Q_PROPERTY(TextLabel *textMask READ textMask NOTIFY textMaskChanged)
    Q_PROPERTY(int maxLength READ maxLength CONSTANT)
    Q_PROPERTY(QString inputPattern READ inputPattern CONSTANT)
public:
    // Receives the result of a check: true when the value is valid.
    using OnValidationFinished = std::function<void(bool value)>;

    // Optional; empty when nobody registered one.
    OnValidationFinished onValidationFinished;

    InputField *inputField() const { return m_inputField; }
    TextLabel *textDefault() const { return m_textDefault; }
    // Null until Setup() has run.
    TextLabel *textMask() const { return m_textMask; }
    int maxLength() const { return m_maxLength; }
    QString inputPattern() const;

    // The digits of a stored value. The server keeps CPF, dates and phones in their display
    // form, while a masked field holds the bare digits and draws the separators itself; a stored
    // "123.456.789-09" put in as it is would show its separators twice. Only the digits the
    // field takes while typing (0 to 9) are kept.
    static QString digitsOf(const QString &text);

    // Fills the field from a stored value. A value that is this mask's written form of its
    // digits (blanks aside, so the server's "(11) 98001-1003" counts) or bare digits goes in as
    // digits; any other ("1987-08-08") goes in as stored and is shown as stored, so that a save
    // of the untouched field sends it back unchanged instead of digits the mask would misplace.
    void showStored(const QString &stored);
    // True while the field still holds, untouched, a stored value that showStored() kept as it
    // was: a save sends it as it is, without the checks that typed values get.
    bool holdsStoredForm() const;
    // The display form of `text` (trimmed): the separators inserted as while typing.
    virtual QString maskedForm(const QString &text) const;
    // Whether a save may send `value` (trimmed, as the field holds it): complete and valid by
    // this mask's rule. The base takes anything.
    virtual bool isValidValue(const QString &value) const;

    // Creates the mask label and subscribes to the field once; every call refreshes the mask.
    void Setup();
    // For code that has just filled the field: brings mask and check up to date (and so may
    // show the "not valid" message).
    void UpdateField();
    virtual void OnValueChanged();
    virtual void OnEndEdit() { }

    void start() override { Setup(); }

Q_SIGNALS:
    void textMaskChanged();

protected:
    // A separator goes in at `position` when the text is longer than `position` at that moment.
    struct Insert
    {
        int position;
        QChar separator;
    };

    InputFieldMask(InputField *field, QObject *parent, int maxLength, QList<Insert> inserts,
                   bool subscribeEndEdit);

    // The mask label's text, trimmed.
    QString shownText() const;
    static bool isAllDigits(const QString &text);
    void report(bool value) const;
    static void showNotValid(const QString &message);

private:
    QPointer<InputField> m_inputField;
    TextLabel *m_textDefault;
    TextLabel *m_textMask = nullptr;
    const int m_maxLength;
    const QList<Insert> m_inserts;
    const bool m_subscribeEndEdit;
    // What showStored() put in as it was; null when the field was filled with digits.
    QString m_storedForm;
};
