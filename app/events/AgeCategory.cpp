// SPDX-License-Identifier: MIT
#include "AgeCategory.h"

using namespace Qt::StringLiterals;

namespace AgeCategory {

QStringList names()
{
    return {u"Fraldinha"_s,  u"Mirim"_s,     u"Infantil"_s, u"Juvenil"_s,
            u"Sub21"_s,      u"Adulto"_s,    u"Master I"_s, u"Master II"_s,
            u"Master III"_s, u"Master IV"_s, u"Master V"_s, u"Master VI"_s};
}

std::optional<QDate> parseBirthDate(const QString &dtNascto)
{
    const QStringList parts = dtNascto.split(u'/');
    if (parts.size() != 3)
        return std::nullopt;
    int values[3];
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        values[i] = parts.at(i).trimmed().toInt(&ok, 10);
        if (!ok)
            return std::nullopt;
    }
    // QDate takes year 0 as invalid and negative years as BC; neither is a birth date.
    if (values[2] <= 0 || !QDate::isValid(values[2], values[1], values[0]))
        return std::nullopt;
    return QDate(values[2], values[1], values[0]);
}

int ageOn(const QDate &birth, const QDate &today)
{
    int age = today.year() - birth.year();
    if (birth > today.addYears(-age))
        --age;
    return age;
}

std::optional<int> indexForAge(int age)
{
    struct Band
    {
        int upTo;
        int index;
    };
    static constexpr Band bands[] = {{6, 0},  {9, 1},  {13, 2}, {17, 3},  {30, 5}, {35, 6},
                                     {40, 7}, {45, 8}, {50, 9}, {55, 10}, {60, 11}};
    for (const Band &b : bands) {
        if (age <= b.upTo)
            return b.index;
    }
    return std::nullopt;
}

std::optional<int> indexForBirthDate(const QString &dtNascto, const QDate &today)
{
    const auto birth = parseBirthDate(dtNascto);
    if (!birth)
        return std::nullopt;
    return indexForAge(ageOn(*birth, today));
}

} // namespace AgeCategory
