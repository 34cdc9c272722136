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

} // namespace RecordForms
