// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// An academy's CPF or CNPJ as typed in one field, with or without its separators.
namespace CpfCnpjNumber {

// True for eleven digits that pass the CPF rule or fourteen that pass the CNPJ rule (modulus
// 11 with the weights 5..2, 9..2 and then 6..2, 9..2; not all fourteen alike). Only digits,
// ".", "/", "-" and blanks may appear.
bool isValid(const QString &text);

} // namespace CpfCnpjNumber
