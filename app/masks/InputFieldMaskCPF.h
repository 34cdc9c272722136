// SPDX-License-Identifier: MIT
#pragma once

#include "InputFieldMask.h"

#include <array>

// CPF field: shows ddd.ddd.ddd-dd while typing, checks the two check digits (modulus 11) and
// says so when the number is not valid.
class InputFieldMaskCPF : public InputFieldMask
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Owned by its controller")
public:
    using OnValidationFinished = InputFieldMask::OnValidationFinished;

    explicit InputFieldMaskCPF(InputField *field, QObject *parent = nullptr);

    void OnValueChanged() override;
    void OnEndEdit() override;

    // The check on what the mask label shows; exposed for the panels that gate a save on it.
    bool isValid() const { return CPFValido(); }
    bool isValidValue(const QString &value) const override;
    // The same rule on a number as digits (eleven, not all alike, both check digits right), for
    // fields that take a CPF without this mask on them.
    static bool isValidNumber(const QString &digits);

private:
    bool CPFValido() const;
    static bool isValidShown(const QString &shown);
    static bool isValidCPF(const QString &cpf);
    static int calcularDigito(const QString &str, const std::array<int, 10> &peso);

    static constexpr std::array<int, 10> pesoCPF {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
};
