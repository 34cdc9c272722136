// SPDX-License-Identifier: MIT
#pragma once

#include "InputFieldMask.h"

// Postal code field: ddddd-ddd; only the length is checked. The callback is never called.
class InputFieldMaskCEP : public InputFieldMask
{
    Q_OBJECT
public:
    using OnValidationFinished = InputFieldMask::OnValidationFinished;

    explicit InputFieldMaskCEP(InputField *field, QObject *parent = nullptr);

    void OnEndEdit() override;
};
