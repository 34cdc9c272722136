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

void InputFieldMask::Setup()
{
    if (!m_textMask && m_inputField) {
        m_textMask = new TextLabel(this);
        m_textMask->setObjectName(u"TextMask"_s);
        connect(m_inputField, &InputField::valueChanged, this, [this] { OnValueChanged(); });
        if (m_subscribeEndEdit)
            connect(m_inputField, &InputField::endEdit, this, [this] { OnEndEdit(); });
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
    QString text = m_inputField->text().trimmed();
    for (const Insert &insert : m_inserts) {
        if (text.size() > insert.position)
            text.insert(insert.position, insert.separator);
    }
    m_textMask->setText(text);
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
