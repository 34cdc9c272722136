// SPDX-License-Identifier: MIT
#include "InputFieldMaskDate.h"

#include "MasksLog.h"

#include <array>
#include <optional>

using namespace Qt::StringLiterals;

namespace {
constexpr int kMaskedLength = 10;
constexpr int kFirstYear = 1921;
constexpr std::array<int, 12> kDaysPerMonth {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

std::optional<int> wholeNumber(QStringView text)
{
    if (text.isEmpty())
        return std::nullopt;
    int value = 0;
    for (QChar c : text) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
    }
    return value;
}

bool isLeapYear(int year)
{
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}
} // namespace

InputFieldMaskDate::InputFieldMaskDate(InputField *field, QObject *parent)
    : InputFieldMask(field, parent, 8, {{2, u'/'}, {5, u'/'}}, true)
{
}

void InputFieldMaskDate::OnValueChanged()
{
    InputFieldMask::OnValueChanged();
    if (shownText().size() == kMaskedLength && onValidationFinished)
        onValidationFinished(isValidDate());
}

void InputFieldMaskDate::OnEndEdit()
{
    const QString shown = shownText();
    const bool valid = isValidDate();
    report(valid);
    if (!valid) {
        showNotValid(u"Esta Data: "_s + shown
                     + u"\nnão parece ser válida !\nFormato esperado Data: DD/MM/AAAA"_s);
    }
}

bool InputFieldMaskDate::isValidDate() const
{
    return isValidShown(shownText());
}

bool InputFieldMaskDate::isValidValue(const QString &value) const
{
    return isValidShown(maskedForm(value));
}

bool InputFieldMaskDate::isValidShown(const QString &shown)
{
    const QString text = shown.trimmed();
    if (text.size() != kMaskedLength)
        return false;
    const QStringView view(text);
    const auto day = wholeNumber(view.mid(0, 2));
    const auto month = wholeNumber(view.mid(3, 2));
    const auto year = wholeNumber(view.mid(6, 4));
    if (!day || !month || !year) {
        qCDebug(lcMasks).noquote() << "date is not made of numbers:" << text;
        return false;
    }
    if (*day < 1 || *month < 1 || *month > 12 || *year < kFirstYear)
        return false;
    int days = kDaysPerMonth[size_t(*month - 1)];
    if (*month == 2 && isLeapYear(*year))
        days = 29;
    return *day <= days;
}
