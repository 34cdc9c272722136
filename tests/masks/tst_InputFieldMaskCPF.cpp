// SPDX-License-Identifier: MIT
#include "InputFieldMaskCPF.h"
#include "MaskFixture.h"

using namespace Qt::StringLiterals;

namespace {
class CpfMaskTest : public MaskFixture
{
};

struct CpfCase
{
    QString typed;
    QString shown;
    bool valid;
};
} // namespace

TEST_F(CpfMaskTest, ShowsTheMaskedFormAndChecksTheDigits)
{
    const QList<CpfCase> cases {
        {u"12345678909"_s, u"123.456.789-09"_s, true}, // first check digit from r = 10
        {u"12345678910"_s, u"123.456.789-10"_s, false},
        {u"11111111111"_s, u"111.111.111-11"_s, false}, // repeated digits
        {u"00000000000"_s, u"000.000.000-00"_s, false},
        {u"52998224724"_s, u"529.982.247-24"_s, false}, // second check digit wrong
        // Published numbers that are valid in the real register.
        {u"52998224725"_s, u"529.982.247-25"_s, true},
        {u"11144477735"_s, u"111.444.777-35"_s, true},
        {u"39053344705"_s, u"390.533.447-05"_s, true},
        {u"07068093868"_s, u"070.680.938-68"_s, true},
        {u"  12345678909 "_s, u"123.456.789-09"_s, true}, // blanks never reach the mask
        {u"1234"_s, u"123.4"_s, false},
        {u"12345678"_s, u"123.456.78"_s, false},
        {u"1234567890"_s, u"123.456.789-0"_s, false},
        {u"1234567890a"_s, u"123.456.789-0a"_s, false},
    };
    auto *mask = attach<InputFieldMaskCPF>();
    for (const CpfCase &c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        field.setText(QString());
        field.setText(c.typed);
        EXPECT_EQ(shown(mask), c.shown);
        EXPECT_EQ(mask->isValid(), c.valid);
        EXPECT_EQ(field.text(), c.typed); // the field keeps what was typed
    }
}

TEST_F(CpfMaskTest, EndOfEditingTellsTheUserWhenNotValid)
{
    const QList<std::pair<QString, QString>> cases {
        {u"12345678909"_s, QString()},
        {u"12345678910"_s, u"Este CPF: 123.456.789-10 não me parece ser válido !"_s},
        {u"11111111111"_s, u"Este CPF: 111.111.111-11 não me parece ser válido !"_s},
        {u"1234567890"_s, u"Este CPF: 123.456.789-0 não me parece ser válido !"_s},
        {QString(), u"Este CPF:  não me parece ser válido !"_s},
    };
    auto *mask = attach<InputFieldMaskCPF>();
    for (const auto &[typed, message] : cases) {
        SCOPED_TRACE(typed.toStdString());
        field.setText(typed);
        results.clear();
        field.endEditing();
        EXPECT_EQ(results, QList<bool> {message.isEmpty()});
        EXPECT_EQ(dialogTexts(), message.isEmpty() ? QStringList() : QStringList {message});
        EXPECT_EQ(field.text(), typed); // nothing cleared
        qDeleteAll(DialogProbe::dialogs());
    }
    Q_UNUSED(mask);
}

TEST_F(CpfMaskTest, CallbackRunsOnTheEleventhDigitAndAtTheEnd)
{
    attach<InputFieldMaskCPF>();
    type(u"12345678909"_s);
    EXPECT_EQ(results, QList<bool> {true});
    field.endEditing();
    EXPECT_EQ(results, (QList<bool> {true, true}));

    // Ten digits: nothing while typing, false at the end.
    results.clear();
    field.setText(QString());
    type(u"1234567890"_s);
    EXPECT_TRUE(results.isEmpty());
    field.endEditing();
    EXPECT_EQ(results, QList<bool> {false});
}

TEST_F(CpfMaskTest, SetupOverlaysTheFieldOnceAndWorksWithoutCallback)
{
    field.setText(u"12345678909"_s);
    auto *mask = new InputFieldMaskCPF(&field);
    EXPECT_EQ(mask->textMask(), nullptr);
    EXPECT_FALSE(mask->textDefault()->hasColor());

    int calls = 0;
    mask->onValidationFinished = [&calls](bool) { ++calls; };
    loop.advanceFrames(1);
    ASSERT_NE(mask->textMask(), nullptr);
    EXPECT_EQ(mask->textMask()->objectName(), u"TextMask"_s);
    EXPECT_EQ(shown(mask), u"123.456.789-09"_s); // a value filled before set-up is masked
    EXPECT_EQ(mask->textDefault()->color().alpha(), 0);

    // A second Setup() only refreshes: one subscription, one call per change.
    mask->Setup();
    calls = 0;
    field.setText(u"12345678910"_s);
    EXPECT_EQ(calls, 1);

    mask->onValidationFinished = {};
    field.setText(u"123"_s);
    field.endEditing();
    EXPECT_EQ(dialogTexts(), QStringList {u"Este CPF: 123 não me parece ser válido !"_s});
}

TEST_F(CpfMaskTest, UpdateFieldBringsAStoredValueUpToDate)
{
    auto *mask = new InputFieldMaskCPF(&field);
    field.setTextWithoutNotify(u"12345678910"_s); // filled by code, no event
    mask->UpdateField();
    EXPECT_EQ(shown(mask), u"123.456.789-10"_s);
    EXPECT_EQ(dialogTexts(),
              QStringList {u"Este CPF: 123.456.789-10 não me parece ser válido !"_s});
}
