// SPDX-License-Identifier: MIT
#include "RecordForms.h"

#include <algorithm>
#include <span>

using namespace Qt::StringLiterals;

namespace RecordForms {
namespace {

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The trimmed text when it is exactly `count` ASCII digits, else a null string.
QString digitsOnly(const QString &text, qsizetype count)
{
    QString t = text.trimmed();
    if (t.size() != count || !std::all_of(t.begin(), t.end(), isDigit))
        return {};
    return t;
}

bool allDigitsEqual(QStringView digits)
{
    return std::all_of(digits.begin(), digits.end(), [&](QChar c) { return c == digits.front(); });
}

// One modulus-11 check digit over `digits`, weighed by `weights` aligned to the right.
int checkDigit(QStringView digits, std::span<const int> weights)
{
    int sum = 0;
    auto w = weights.rbegin();
    for (qsizetype i = digits.size() - 1; i >= 0 && w != weights.rend(); --i, ++w)
        sum += digits[i].digitValue() * *w;
    const int r = 11 - sum % 11;
    return r > 9 ? 0 : r;
}

} // namespace

QString identityDigits(const QString &text)
{
    QString out;
    for (QChar c : text) {
        if (isDigit(c))
            out += c;
        else if (c != u' ' && c != u'.' && c != u'-' && c != u'/')
            return {};
    }
    return out.isNull() ? u""_s : out;
}

bool isValidCpf(QStringView digits)
{
    if (digits.size() != 11 || !std::all_of(digits.begin(), digits.end(), isDigit)
        || allDigitsEqual(digits))
        return false;
    static constexpr int weights[] = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2};
    const int d1 = checkDigit(digits.first(9), weights);
    const int d2 = checkDigit(digits.first(10), weights);
    return digits[9].digitValue() == d1 && digits[10].digitValue() == d2;
}

bool isValidCnpj(QStringView digits)
{
    if (digits.size() != 14 || !std::all_of(digits.begin(), digits.end(), isDigit)
        || allDigitsEqual(digits))
        return false;
    static constexpr int weights[] = {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2};
    const int d1 = checkDigit(digits.first(12), weights);
    const int d2 = checkDigit(digits.first(13), weights);
    return digits[12].digitValue() == d1 && digits[13].digitValue() == d2;
}

QString date(const QString &text)
{
    const QString d = digitsOnly(text, 8);
    return d.isNull() ? text : d.left(2) + u'/' + d.mid(2, 2) + u'/' + d.mid(4);
}

QString cpfOrCnpj(const QString &text)
{
    if (const QString d = digitsOnly(text, 11); !d.isNull())
        return d.left(3) + u'.' + d.mid(3, 3) + u'.' + d.mid(6, 3) + u'-' + d.mid(9);
    if (const QString d = digitsOnly(text, 14); !d.isNull())
        return d.left(2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-'
            + d.mid(12);
    return text;
}

QString phone(const QString &text)
{
    if (const QString d = digitsOnly(text, 11); !d.isNull())
        return u"("_s + d.left(2) + u") "_s + d.mid(2, 5) + u'-' + d.mid(7);
    if (const QString d = digitsOnly(text, 10); !d.isNull())
        return u"("_s + d.left(2) + u") "_s + d.mid(2, 4) + u'-' + d.mid(6);
    return text;
}

} // namespace RecordForms
