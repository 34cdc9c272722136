// SPDX-License-Identifier: MIT
#pragma once

#include "InputFieldMask.h"

// Mobile number with area code: (dd)ddddd-dddd. Formats only.
class InputFieldMaskPhone : public InputFieldMask
{
    Q_OBJECT
public:
    using OnValidationFinished = InputFieldMask::OnValidationFinished;

    explicit InputFieldMaskPhone(InputField *field, QObject *parent = nullptr);
};
