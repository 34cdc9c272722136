// SPDX-License-Identifier: MIT
#include "InputFieldMask.h"

#include "AppInfo.h"
#include "MessageDialogCreator.h"

using namespace Qt::StringLiterals;

InputFieldMask::InputFieldMask(InputField *field, QObject *parent, int maxLength,
                               QList<Insert> inserts, bool subscribeEndEdit)
    // The mask lives on its field, as a component on the field's object would.
    : Behaviour(parent ? parent : field)
    , m_inputField(field)
    , m_textDefault(new TextLabel(this))
    , m_maxLength(maxLength)
    , m_inserts(std::move(inserts))
    , m_subscribeEndEdit(subscribeEndEdit)
{
    m_textDefault->setObjectName(u"TextDefault"_s);
}

QString InputFieldMask::inputPattern() const
{
    return u"^[0-9]{0,%1}$"_s.arg(m_maxLength);
}

QString InputFieldMask::digitsOf(const QString &text)
{
    QString digits;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits += c;
    }
    return digits;
}

bool InputFieldMask::isAllDigits(const QString &text)
{
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return false;
    }
    return true;
}

void InputFieldMask::showStored(const QString &stored)
{
    if (!m_inputField)
        return;
    const QString trimmed = stored.trimmed();
    const QString digits = digitsOf(trimmed);
    QString compact = trimmed;
    compact.remove(u' ');
    const bool written = isAllDigits(trimmed) || compact == maskedForm(digits);
    m_storedForm = written ? QString() : trimmed;
    if (m_inputField->text() == (written ? digits : trimmed))
        OnValueChanged(); // the same text again: no change event, but the stored form may differ
    else
        m_inputField->setText(written ? digits : trimmed);
}

bool InputFieldMask::holdsStoredForm() const
{
    return !m_storedForm.isNull() && m_inputField && m_inputField->text().trimmed() == m_storedForm;
}

QString InputFieldMask::maskedForm(const QString &text) const
{
    QString masked = text.trimmed();
    for (const Insert &insert : m_inserts) {
        if (masked.size() > insert.position)
            masked.insert(insert.position, insert.separator);
    }
    return masked;
}

bool InputFieldMask::isValidValue(const QString &) const
{
    return true;
}

void InputFieldMask::Setup()
{
    if (!m_textMask && m_inputField) {
        m_textMask = new TextLabel(this);
        m_textMask->setObjectName(u"TextMask"_s);
        connect(m_inputField, &InputField::valueChanged, this, [this] { OnValueChanged(); });
        if (m_subscribeEndEdit) {
            connect(m_inputField, &InputField::endEdit, this, [this] {
                // Passing through a field that still holds its stored form is no cause for a
                // "not valid" message: nothing was typed, and a save sends it back as it came
                // (AthleteRecordFields accepts it the same way).
                if (holdsStoredForm()) {
                    report(true);
                    return;
                }
                OnEndEdit();
            });
        }
        m_textDefault->setColor(QColor::fromRgbF(1.0f, 1.0f, 1.0f, 0.0f));
        Q_EMIT textMaskChanged();
    }
    OnValueChanged();
}

void InputFieldMask::UpdateField()
{
    Setup();
    OnValueChanged();
    OnEndEdit();
}

void InputFieldMask::OnValueChanged()
{
    if (!m_textMask || !m_inputField)
        return;
    const QString text = m_inputField->text().trimmed();
    // A stored form stays as it was until editing has left only digits to place separators in.
    m_textMask->setText(!m_storedForm.isNull() && !isAllDigits(text) ? text : maskedForm(text));
}

QString InputFieldMask::shownText() const
{
    return m_textMask ? m_textMask->text().trimmed() : QString();
}

void InputFieldMask::report(bool value) const
{
    if (onValidationFinished)
        onValidationFinished(value);
}

void InputFieldMask::showNotValid(const QString &message)
{
    MessageDialogCreator::ShowMessageDialog(AppInfo::appName, message, u"Ok"_s);
}
