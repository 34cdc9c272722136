// SPDX-License-Identifier: MIT
#include "InputFieldMaskTelefone.h"

InputFieldMaskTelefone::InputFieldMaskTelefone(InputField *field, QObject *parent)
    : InputFieldMaskPhone(field, parent)
{
}

void InputFieldMaskTelefone::OnValueChanged()
{
    InputFieldMaskPhone::OnValueChanged();
    if (!textMask() || !inputField())
        return;
    const QString text = inputField()->text().trimmed();
    if (text.size() > 10)
        return;
    // The fixed-line layout: the hyphen one place earlier.
    QString shown = text;
    if (shown.size() > 0)
        shown.insert(0, u'(');
    if (shown.size() > 3)
        shown.insert(3, u')');
    if (shown.size() > 8)
        shown.insert(8, u'-');
    textMask()->setText(shown);
}
