// SPDX-License-Identifier: MIT
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

#include <optional>

// The federation's age categories, as the referee's desk lists them, and the one an athlete's
// birth date gives on a day.
namespace AgeCategory {

// Index: name, in the order of the desk's drop-down. "Sub21" (4) is only ever chosen by hand.
QStringList names();

// The birth date in the form DD/MM/AAAA; nothing for a missing, malformed or impossible date.
std::optional<QDate> parseBirthDate(const QString &dtNascto);

// Whole years on `today`: a birthday still to come this year does not count yet.
int ageOn(const QDate &birth, const QDate &today);

// The category index for an age; nothing past 60, where the referee picks the category himself.
// A birth date in the future gives a negative age, which is still the youngest category.
std::optional<int> indexForAge(int age);

// Both steps together; nothing when the category is to stay as it is.
std::optional<int> indexForBirthDate(const QString &dtNascto, const QDate &today);

} // namespace AgeCategory
