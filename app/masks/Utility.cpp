// SPDX-License-Identifier: MIT
#include "Utility.h"

QString Utility::ClearPhoneNumber(const QString &phoneNumber)
{
    QString text = phoneNumber;
    return text.remove(u'(').remove(u')').remove(u'-');
}

QString Utility::ClearDate(const QString &phoneNumber)
{
    QString text = phoneNumber;
    return text.remove(u'/');
}
