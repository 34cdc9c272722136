// SPDX-License-Identifier: MIT
#include "RecordForms.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

struct FormCase
{
    QString (*form)(const QString &);
    QString in;
    QString stored;
};

// Bare digits of a complete entry take the written form; anything else stays exactly as sent.
TEST(RecordForms, CompleteDigitStringsTakeTheirWrittenForm)
{
    const FormCase cases[] = {
        {RecordForms::date, u"02021981"_s, u"02/02/1981"_s},
        {RecordForms::date, u" 31121921 "_s, u"31/12/1921"_s},
        {RecordForms::date, u"02/02/1981"_s, u"02/02/1981"_s},
        {RecordForms::date, u"0202198"_s, u"0202198"_s},
        {RecordForms::date, u""_s, u""_s},
        {RecordForms::cpfOrCnpj, u"12345678909"_s, u"123.456.789-09"_s},
        {RecordForms::cpfOrCnpj, u"12345678000195"_s, u"12.345.678/0001-95"_s},
        {RecordForms::cpfOrCnpj, u"123.456.789-09"_s, u"123.456.789-09"_s},
        {RecordForms::cpfOrCnpj, u"1234567890"_s, u"1234567890"_s},
        {RecordForms::phone, u"11987654321"_s, u"(11) 98765-4321"_s},
        {RecordForms::phone, u"1133331001"_s, u"(11) 3333-1001"_s},
        {RecordForms::phone, u"(11) 98765-4321"_s, u"(11) 98765-4321"_s},
        {RecordForms::phone, u"119876543"_s, u"119876543"_s},
        {RecordForms::phone, u"1198765432１"_s,
         u"1198765432１"_s}, // a full-width digit is no digit
    };
    for (const FormCase &c : cases)
        EXPECT_EQ(c.form(c.in), c.stored) << c.in.toStdString();
}

} // namespace
