// SPDX-License-Identifier: MIT
#pragma once

#include "InputFieldMask.h"

// Date field: DD/MM/AAAA, from 1921 on with no upper limit. February has 29 days in Gregorian
// leap years: these are birth dates, and refusing 29/02 outright would turn real people away.
class InputFieldMaskDate : public InputFieldMask
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its controller")
public:
    using OnValidationFinished = InputFieldMask::OnValidationFinished;

    explicit InputFieldMaskDate(InputField *field, QObject *parent = nullptr);

    void OnValueChanged() override;
    void OnEndEdit() override;

    bool isValid() const { return isValidDate(); }
    bool isValidValue(const QString &value) const override;

private:
    bool isValidDate() const;
    static bool isValidShown(const QString &shown);
};
