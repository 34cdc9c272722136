// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// Takes the separators back out of masked texts, for code that reads what a mask label shows.
class Utility
{
public:
    // Removes every "(", ")" and "-".
    static QString ClearPhoneNumber(const QString &phoneNumber);
    // Removes every "/".
    static QString ClearDate(const QString &phoneNumber);
};
