// SPDX-License-Identifier: MIT
#pragma once

#include "InputFieldMask.h"

// Card number field: dd.dd.dddddddd-d. Checked by length at the end of editing, and only when
// somebody listens for the result.
class InputFieldMaskCard : public InputFieldMask
{
    Q_OBJECT
public:
    using OnValidationFinished = InputFieldMask::OnValidationFinished;

    explicit InputFieldMaskCard(InputField *field, QObject *parent = nullptr);

    void OnEndEdit() override;
};
