// SPDX-License-Identifier: MIT
#include "InputFieldMaskCPF.h"

using namespace Qt::StringLiterals;

namespace {
constexpr int kMaskedLength = 14;
} // namespace

InputFieldMaskCPF::InputFieldMaskCPF(InputField *field, QObject *parent)
    : InputFieldMask(field, parent, 11, {{3, u'.'}, {7, u'.'}, {11, u'-'}}, true)
{
}

void InputFieldMaskCPF::OnValueChanged()
{
    InputFieldMask::OnValueChanged();
    if (shownText().size() == kMaskedLength && onValidationFinished)
        onValidationFinished(CPFValido());
}

void InputFieldMaskCPF::OnEndEdit()
{
    const QString shown = shownText();
    const bool valid = CPFValido();
    report(valid);
    if (!valid)
        showNotValid(u"Este CPF: "_s + shown + u" não me parece ser válido !"_s);
}

bool InputFieldMaskCPF::CPFValido() const
{
    return isValidShown(shownText());
}

bool InputFieldMaskCPF::isValidValue(const QString &value) const
{
    return isValidShown(maskedForm(value));
}

bool InputFieldMaskCPF::isValidNumber(const QString &digits)
{
    QString shown = digits.trimmed();
    if (shown.size() != 11 || !isAllDigits(shown))
        return false;
    shown.insert(3, u'.').insert(7, u'.').insert(11, u'-');
    return isValidShown(shown);
}

bool InputFieldMaskCPF::isValidShown(const QString &shown)
{
    const QString text = shown.trimmed();
    if (text.isEmpty())
        return false;
    // Eleven equal digits pass the arithmetic but are not real numbers.
    for (char d = '0'; d <= '9'; ++d) {
        const QString same = QString(3, QLatin1Char(d)) + u'.' + QString(3, QLatin1Char(d)) + u'.'
            + QString(3, QLatin1Char(d)) + u'-' + QString(2, QLatin1Char(d));
        if (text == same)
            return false;
    }
    if (text.size() != kMaskedLength)
        return false;
    QString digits = text;
    digits.remove(u'.').remove(u'-');
    return isValidCPF(digits);
}

bool InputFieldMaskCPF::isValidCPF(const QString &cpf)
{
    if (cpf.size() != 11 || !isAllDigits(cpf))
        return false;
    const QString first9 = cpf.left(9);
    const int d1 = calcularDigito(first9, pesoCPF);
    const int d2 = calcularDigito(first9 + QString::number(d1), pesoCPF);
    return cpf == first9 + QString::number(d1) + QString::number(d2);
}

int InputFieldMaskCPF::calcularDigito(const QString &str, const std::array<int, 10> &peso)
{
    if (str.isEmpty())
        return 0;
    // Weights aligned to the right: the last digit weighs 2.
    const qsizetype offset = qsizetype(peso.size()) - str.size();
    int sum = 0;
    for (qsizetype i = str.size() - 1; i >= 0; --i)
        sum += str.at(i).digitValue() * peso[size_t(i + offset)];
    const int r = 11 - sum % 11;
    return r > 9 ? 0 : r;
}
