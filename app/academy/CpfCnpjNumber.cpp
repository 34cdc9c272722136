// SPDX-License-Identifier: MIT
#include "CpfCnpjNumber.h"

#include "InputFieldMaskCPF.h"

namespace CpfCnpjNumber {
namespace {

// One CNPJ check digit over the first `count` digits, weighed from the right 2, 3, ... 9, 2, ...
int cnpjDigit(const QString &digits, int count)
{
    int sum = 0;
    int weight = 2;
    for (int i = count - 1; i >= 0; --i) {
        sum += digits.at(i).digitValue() * weight;
        weight = weight == 9 ? 2 : weight + 1;
    }
    const int r = sum % 11;
    return r < 2 ? 0 : 11 - r;
}

bool isValidCnpj(const QString &digits)
{
    if (digits.count(digits.front()) == digits.size())
        return false;
    return cnpjDigit(digits, 12) == digits.at(12).digitValue()
        && cnpjDigit(digits, 13) == digits.at(13).digitValue();
}

} // namespace

bool isValid(const QString &text)
{
    QString digits;
    for (QChar c : text) {
        if (c >= u'0' && c <= u'9')
            digits += c;
        else if (c != u'.' && c != u'/' && c != u'-' && !c.isSpace())
            return false;
    }
    if (digits.size() == 11)
        return InputFieldMaskCPF::isValidNumber(digits);
    return digits.size() == 14 && isValidCnpj(digits);
}

} // namespace CpfCnpjNumber
