// SPDX-License-Identifier: MIT
#pragma once

#include "InputFieldMask.h"

// Fixed-line number with area code: (dd)dddd-dddd. Formats only.
class InputFieldMaskPhoneFix : public InputFieldMask
{
    Q_OBJECT
public:
    using OnValidationFinished = InputFieldMask::OnValidationFinished;

    explicit InputFieldMaskPhoneFix(InputField *field, QObject *parent = nullptr);
};
