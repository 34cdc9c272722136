// SPDX-License-Identifier: MIT
#include "InputFieldMaskCEP.h"
#include "InputFieldMaskCPF.h"
#include "InputFieldMaskCard.h"
#include "InputFieldMaskDate.h"
#include "InputFieldMaskPhone.h"
#include "InputFieldMaskPhoneFix.h"
#include "MaskFixture.h"
#include "Utility.h"

#include <QRegularExpression>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
class MasksTest : public MaskFixture
{
};

using Factory = std::function<InputFieldMask *(InputField *)>;
template<typename Mask> Factory make()
{
    return [](InputField *f) { return new Mask(f); };
}

struct FormCase
{
    const char *kind;
    Factory factory;
    QString typed;
    QString shown;
};

struct LimitCase
{
    const char *kind;
    Factory factory;
    int maxLength;
};
} // namespace

TEST_F(MasksTest, DisplayForms)
{
    const QList<FormCase> cases {
        {"CEP", make<InputFieldMaskCEP>(), u"12345678"_s, u"12345-678"_s},
        {"CEP", make<InputFieldMaskCEP>(), u"1234567"_s, u"12345-67"_s},
        {"CEP", make<InputFieldMaskCEP>(), u"12345"_s, u"12345"_s},
        {"card", make<InputFieldMaskCard>(), u"1234567890123"_s, u"12.34.56789012-3"_s},
        {"card", make<InputFieldMaskCard>(), u"123456789012"_s, u"12.34.56789012"_s},
        {"card", make<InputFieldMaskCard>(), u"12345678901234"_s, u"12.34.56789012-34"_s},
        {"date", make<InputFieldMaskDate>(), u"31121921"_s, u"31/12/1921"_s},
        {"date", make<InputFieldMaskDate>(), u"311"_s, u"31/1"_s},
        {"phone", make<InputFieldMaskPhone>(), u"11987654321"_s, u"(11)98765-4321"_s},
        {"phone", make<InputFieldMaskPhone>(), u"1"_s, u"(1"_s},
        {"phone", make<InputFieldMaskPhone>(), u"12"_s, u"(12"_s},
        {"phone", make<InputFieldMaskPhone>(), u"123"_s, u"(12)3"_s},
        {"phone", make<InputFieldMaskPhone>(), u" 11987654321  "_s, u"(11)98765-4321"_s},
        {"fixed phone", make<InputFieldMaskPhoneFix>(), u"1133334444"_s, u"(11)3333-4444"_s},
        {"fixed phone", make<InputFieldMaskPhoneFix>(), u"113333"_s, u"(11)3333"_s},
    };
    for (const FormCase &c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " " + c.typed.toStdString());
        InputField f;
        InputFieldMask *mask = c.factory(&f);
        loop.advanceFrames(1);
        for (qsizetype i = 1; i <= c.typed.size(); ++i)
            f.setText(c.typed.left(i));
        EXPECT_EQ(mask->textMask()->text(), c.shown);
        EXPECT_EQ(f.text(), c.typed);
    }
}

TEST_F(MasksTest, DigitsOnlyUpToTheLengthLimit)
{
    const QList<LimitCase> cases {
        {"CPF", make<InputFieldMaskCPF>(), 11},
        {"CEP", make<InputFieldMaskCEP>(), 8},
        {"card", make<InputFieldMaskCard>(), 13},
        {"date", make<InputFieldMaskDate>(), 8},
        {"phone", make<InputFieldMaskPhone>(), 11},
        {"fixed phone", make<InputFieldMaskPhoneFix>(), 10},
    };
    for (const LimitCase &c : cases) {
        SCOPED_TRACE(c.kind);
        InputField f;
        InputFieldMask *mask = c.factory(&f);
        EXPECT_EQ(mask->maxLength(), c.maxLength);
        const QRegularExpression pattern(mask->inputPattern());
        EXPECT_TRUE(pattern.match(QString(c.maxLength, u'7')).hasMatch());
        EXPECT_TRUE(pattern.match(QString()).hasMatch());
        EXPECT_FALSE(pattern.match(QString(c.maxLength + 1, u'7')).hasMatch());
        EXPECT_FALSE(pattern.match(u"12a"_s).hasMatch());
        EXPECT_FALSE(pattern.match(u"1 2"_s).hasMatch());
    }
}

TEST_F(MasksTest, PostalCodeIsCheckedByLengthAndNeverCallsBack)
{
    attach<InputFieldMaskCEP>();
    const QList<std::pair<QString, QString>> cases {
        {u"12345678"_s, QString()},
        {u"1234567"_s, u"Este número de CEP: '12345-67' não me parece ser válido !"_s},
        {QString(), u"Este número de CEP: '' não me parece ser válido !"_s},
    };
    for (const auto &[typed, message] : cases) {
        SCOPED_TRACE(typed.toStdString());
        type(typed);
        field.endEditing();
        EXPECT_EQ(dialogTexts(), message.isEmpty() ? QStringList() : QStringList {message});
        qDeleteAll(DialogProbe::dialogs());
        field.setText(QString());
    }
    EXPECT_TRUE(results.isEmpty());
}

TEST_F(MasksTest, CardIsCheckedAtTheEndOnlyWhenSomebodyListens)
{
    attach<InputFieldMaskCard>();
    const QList<std::tuple<QString, bool, QString>> cases {
        {u"1234567890123"_s, true, QString()},
        {u"123456789012"_s, false,
         u"Este número do Cartão: '12.34.56789012' não me parece ser válido !"_s},
        {u"12345678901234"_s, false,
         u"Este número do Cartão: '12.34.56789012-34' não me parece ser válido !"_s},
    };
    for (const auto &[typed, valid, message] : cases) {
        SCOPED_TRACE(typed.toStdString());
        results.clear();
        type(typed);
        EXPECT_TRUE(results.isEmpty()); // nothing while typing
        field.endEditing();
        EXPECT_EQ(results, QList<bool> {valid});
        EXPECT_EQ(dialogTexts(), message.isEmpty() ? QStringList() : QStringList {message});
        qDeleteAll(DialogProbe::dialogs());
        field.setText(QString());
    }
}

TEST_F(MasksTest, CardWithoutCallbackSaysNothing)
{
    attach<InputFieldMaskCard>(false);
    type(u"123"_s);
    field.endEditing();
    EXPECT_TRUE(DialogProbe::dialogs().isEmpty());
}

TEST_F(MasksTest, DateCheckAcceptsLeapDaysOnlyInLeapYears)
{
    const QList<std::pair<QString, bool>> cases {
        {u"31/12/1921"_s, true},  {u"31/12/1920"_s, false}, {u"01/01/1921"_s, true},
        {u"31/04/2000"_s, false}, {u"30/04/2000"_s, true},  {u"00/01/2000"_s, false},
        {u"15/13/2000"_s, false}, {u"15/00/2000"_s, false}, {u"32/01/2000"_s, false},
        {u"29/02/2000"_s, true},  {u"29/02/2024"_s, true},  {u"29/02/1900"_s, false},
        {u"29/02/2023"_s, false}, {u"28/02/2023"_s, true},  {u"30/02/2024"_s, false},
        {u"31/12/2999"_s, true}, // no upper limit
    };
    attach<InputFieldMaskDate>();
    for (const auto &[date, valid] : cases) {
        SCOPED_TRACE(date.toStdString());
        field.setText(QString());
        results.clear();
        type(Utility::ClearDate(date));
        // Called once the tenth character is there, then again at the end.
        EXPECT_EQ(results, QList<bool> {valid});
        field.endEditing();
        EXPECT_EQ(results, (QList<bool> {valid, valid}));
        const QStringList expected {
            u"Esta Data: "_s + date
            + u"\nnão parece ser válida !\nFormato esperado Data: DD/MM/AAAA"_s};
        EXPECT_EQ(dialogTexts(), valid ? QStringList() : expected);
        qDeleteAll(DialogProbe::dialogs());
    }
}

TEST_F(MasksTest, DateThatIsNotMadeOfNumbersOrIsEmptyFails)
{
    auto *mask = attach<InputFieldMaskDate>();
    field.setText(u"3a122000"_s); // filled by code; the view refuses letters
    EXPECT_EQ(mask->textMask()->text(), u"3a/12/2000"_s);
    EXPECT_FALSE(mask->isValid());

    field.setText(QString());
    results.clear();
    field.endEditing();
    EXPECT_EQ(results, QList<bool> {false});
    EXPECT_EQ(
        dialogTexts(),
        QStringList {u"Esta Data: \nnão parece ser válida !\nFormato esperado Data: DD/MM/AAAA"_s});
}

TEST_F(MasksTest, PhonesNeitherCheckNorCallBack)
{
    for (const Factory &factory : {make<InputFieldMaskPhone>(), make<InputFieldMaskPhoneFix>()}) {
        InputField f;
        InputFieldMask *mask = factory(&f);
        mask->onValidationFinished = [this](bool value) { results.append(value); };
        loop.advanceFrames(1);
        f.setText(u"123"_s);
        f.endEditing();
        EXPECT_TRUE(results.isEmpty());
        EXPECT_TRUE(DialogProbe::dialogs().isEmpty());
    }
}

TEST(MaskDigitsTest, AStoredDisplayFormBecomesTheDigitsTheFieldTakes)
{
    EXPECT_EQ(InputFieldMask::digitsOf(u"123.456.789-09"_s), u"12345678909"_s);
    EXPECT_EQ(InputFieldMask::digitsOf(u"08/08/1987"_s), u"08081987"_s);
    EXPECT_EQ(InputFieldMask::digitsOf(u" (11)98001-1003 "_s), u"11980011003"_s);
    // Digits of other scripts are refused while typing, so a stored one is not put in either.
    EXPECT_EQ(InputFieldMask::digitsOf(u"1\u0663\uFF142"_s), u"12"_s);
    EXPECT_EQ(InputFieldMask::digitsOf(QString()), QString());
}

TEST_F(MasksTest, AStoredValueGoesInAsDigitsOnlyWhenItIsTheMasksWrittenForm)
{
    const struct
    {
        Factory factory;
        QString stored;
        QString fieldText;
        QString shown;
        bool keptAsStored;
    } cases[] = {
        {make<InputFieldMaskDate>(), u"08/08/1987"_s, u"08081987"_s, u"08/08/1987"_s, false},
        {make<InputFieldMaskDate>(), u"08081987"_s, u"08081987"_s, u"08/08/1987"_s, false},
        {make<InputFieldMaskDate>(), u" 1987-08-08 "_s, u"1987-08-08"_s, u"1987-08-08"_s, true},
        {make<InputFieldMaskDate>(), u""_s, u""_s, u""_s, false},
        {make<InputFieldMaskCPF>(), u"123.456.789-09"_s, u"12345678909"_s, u"123.456.789-09"_s,
         false},
        {make<InputFieldMaskCPF>(), u"123456789-09"_s, u"123456789-09"_s, u"123456789-09"_s, true},
        // The server's phone form has a blank after the area code.
        {make<InputFieldMaskPhone>(), u"(11) 98001-1003"_s, u"11980011003"_s, u"(11)98001-1003"_s,
         false},
        {make<InputFieldMaskPhone>(), u"(11) 3333-1001"_s, u"(11) 3333-1001"_s, u"(11) 3333-1001"_s,
         true},
        {make<InputFieldMaskPhoneFix>(), u"(11) 3333-1001"_s, u"1133331001"_s, u"(11)3333-1001"_s,
         false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored.toStdString());
        InputField f;
        InputFieldMask *mask = c.factory(&f);
        loop.advanceFrames(1);
        mask->showStored(c.stored);
        EXPECT_EQ(f.text(), c.fieldText);
        EXPECT_EQ(mask->textMask()->text(), c.shown);
        EXPECT_EQ(mask->holdsStoredForm(), c.keptAsStored);
        // Passing through the field untouched is no cause for a "not valid" message: nothing
        // was typed, and a save sends the stored form back as it came.
        f.endEditing();
        if (c.keptAsStored)
            EXPECT_TRUE(DialogProbe::dialogs().isEmpty());
        qDeleteAll(DialogProbe::dialogs());
        // Edited down to digits, the mask writes its own form again and the stored one is gone.
        f.setText(u"0101"_s);
        EXPECT_EQ(mask->textMask()->text(), mask->maskedForm(u"0101"_s));
        EXPECT_FALSE(mask->holdsStoredForm());
    }
}

TEST(UtilityTest, StripsTheSeparatorsOfTheMaskedForms)
{
    EXPECT_EQ(Utility::ClearPhoneNumber(u"(11)98765-4321"_s), u"11987654321"_s);
    EXPECT_EQ(Utility::ClearPhoneNumber(u"(11)3333-4444"_s), u"1133334444"_s);
    EXPECT_EQ(Utility::ClearDate(u"31/12/1921"_s), u"31121921"_s);
    EXPECT_EQ(Utility::ClearPhoneNumber(QString()), QString());
    EXPECT_EQ(Utility::ClearDate(u"31121921"_s), u"31121921"_s);
}
