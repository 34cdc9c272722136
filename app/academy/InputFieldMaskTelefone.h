// SPDX-License-Identifier: MIT
#pragma once

#include "InputFieldMaskPhone.h"

// An academy's phone, fixed line or mobile: ten digits show as (dd)dddd-dddd, the way the
// fixed-line mask draws them, eleven as (dd)ddddd-dddd. One mask for both, since the academy
// record has a single phone and many academies give a mobile number.
class InputFieldMaskTelefone : public InputFieldMaskPhone
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its controller")
public:
    explicit InputFieldMaskTelefone(InputField *field, QObject *parent = nullptr);

    QString maskedForm(const QString &text) const override;
    bool isValidValue(const QString &value) const override;
};
