// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The app's masked fields hand over bare digits (the mask is only drawn over them), while the
// records keep dates, CPFs, CNPJs and phone numbers in their written forms: the referee's desk
// splits a birth date at "/" for the age category, and the card prints the record as it stands.
// Saves therefore store the written form of a complete digit string; anything else is kept as
// sent, so no text a user typed is lost.
namespace RecordForms {

// "02021981" -> "02/02/1981".
QString date(const QString &text);
// 11 digits -> "123.456.789-09"; 14 digits -> "12.345.678/0001-95".
QString cpfOrCnpj(const QString &text);
// 11 digits -> "(11) 98765-4321"; 10 digits -> "(11) 3333-1001".
QString phone(const QString &text);

// The digits of a CPF or CNPJ typed bare or in its written form (blanks, ".", "-" and "/"
// between them), or a null string when the text holds anything else. Logins and the uniqueness
// of identities compare these digits.
QString identityDigits(const QString &text);
// The CPF check-digit rule of the app's CPF field: 11 digits, the two check digits right, and not
// one of the ten numbers whose digits are all the same.
bool isValidCpf(QStringView digits);
// The CNPJ rule (14 digits, two modulus-11 check digits), all-equal digits refused as well.
bool isValidCnpj(QStringView digits);

} // namespace RecordForms
