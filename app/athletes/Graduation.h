// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The athlete's graduation: the record's `grau` read as a whole number, 11-19 the Dan degrees,
// 21-29 the Pon degrees (the junior black belt), anything else a Gub degree equal to the code.
namespace Graduation {

// A whole decimal number with an optional sign, blanks around it ignored; 0 for anything else
// (empty, "5.0", "12a", a number too large for 32 bits).
int code(const QString &grau);

enum class Kind { Dan, Pon, Gub };
Kind kind(int code);
// The degree number within its kind: code - 10 for Dan, code - 20 for Pon, the code for Gub.
int degree(int code);

// "1 Dan", "9 Pon", "10 Gub": the athlete panel's form, the suffix after one blank.
QString text(int code);
// "1º Dan", "9º Pon", "10º Gub": the card's form.
QString cardText(int code);

} // namespace Graduation
