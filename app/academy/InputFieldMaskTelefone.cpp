// SPDX-License-Identifier: MIT
#include "InputFieldMaskTelefone.h"

InputFieldMaskTelefone::InputFieldMaskTelefone(InputField *field, QObject *parent)
    : InputFieldMaskPhone(field, parent)
{
}

QString InputFieldMaskTelefone::maskedForm(const QString &text) const
{
    QString shown = text.trimmed();
    if (shown.size() > 10)
        return InputFieldMaskPhone::maskedForm(shown);
    // The fixed-line layout: the hyphen one place earlier.
    if (shown.size() > 0)
        shown.insert(0, u'(');
    if (shown.size() > 3)
        shown.insert(3, u')');
    if (shown.size() > 8)
        shown.insert(8, u'-');
    return shown;
}

bool InputFieldMaskTelefone::isValidValue(const QString &value) const
{
    const QString digits = value.trimmed();
    return (digits.size() == 10 || digits.size() == 11) && isAllDigits(digits);
}
