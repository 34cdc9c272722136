// SPDX-License-Identifier: MIT
#pragma once

#include "InputFieldMask.h"

// Mobile number with area code: (dd)ddddd-dddd. Formats only.
class InputFieldMaskPhone : public InputFieldMask
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its controller")
public:
    using OnValidationFinished = InputFieldMask::OnValidationFinished;

    explicit InputFieldMaskPhone(InputField *field, QObject *parent = nullptr);

    // The mask itself never checks; a save takes only a complete number: area code and nine
    // digits.
    bool isValidValue(const QString &value) const override;
};
