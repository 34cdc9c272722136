// SPDX-License-Identifier: MIT
#include "Graduation.h"

using namespace Qt::StringLiterals;

namespace Graduation {

int code(const QString &grau)
{
    bool ok = false;
    const int value = grau.trimmed().toInt(&ok, 10);
    return ok ? value : 0;
}

Kind kind(int code)
{
    if (code >= 11 && code <= 19)
        return Kind::Dan;
    if (code >= 21 && code <= 29)
        return Kind::Pon;
    return Kind::Gub;
}

int degree(int code)
{
    switch (kind(code)) {
    case Kind::Dan:
        return code - 10;
    case Kind::Pon:
        return code - 20;
    case Kind::Gub:
        break;
    }
    return code;
}

static QString suffix(int code)
{
    switch (kind(code)) {
    case Kind::Dan:
        return u"Dan"_s;
    case Kind::Pon:
        return u"Pon"_s;
    case Kind::Gub:
        break;
    }
    return u"Gub"_s;
}

QString text(int code)
{
    return QString::number(degree(code)) + u' ' + suffix(code);
}

QString cardText(int code)
{
    return QString::number(degree(code)) + u"º "_s + suffix(code);
}

} // namespace Graduation
