// SPDX-License-Identifier: MIT
#include "InputFieldMaskPhone.h"

InputFieldMaskPhone::InputFieldMaskPhone(InputField *field, QObject *parent)
    : InputFieldMask(field, parent, 11, {{0, u'('}, {3, u')'}, {9, u'-'}}, false)
{
}

bool InputFieldMaskPhone::isValidValue(const QString &value) const
{
    const QString digits = value.trimmed();
    return digits.size() == 11 && isAllDigits(digits);
}
