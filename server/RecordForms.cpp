// SPDX-License-Identifier: MIT
#include "RecordForms.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace RecordForms {
namespace {

// The trimmed text when it is exactly `count` ASCII digits, else a null string.
QString digitsOnly(const QString &text, qsizetype count)
{
    QString t = text.trimmed();
    if (t.size() != count || !std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return {};
    return t;
}

} // namespace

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
        return d.left(2) + u'.' + d.mid(2, 3) + u'.' + d.mid(5, 3) + u'/' + d.mid(8, 4) + u'-' + d.mid(12);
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
