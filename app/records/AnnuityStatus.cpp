// SPDX-License-Identifier: MIT
#include "AnnuityStatus.h"

using namespace Qt::StringLiterals;

namespace AnnuityStatus {

namespace {
const QString kPermanent = u"Permanente"_s;
}

int year(const QString &anuidade)
{
    // The year is the last four characters; a code of any other shape is not guessed at.
    const QString text = anuidade.trimmed();
    if (text.size() < 4)
        return 0;
    bool ok = false;
    const int y = text.right(4).toInt(&ok, 10);
    return ok && y >= 1900 && (text.size() == 4 || !text.at(text.size() - 5).isDigit()) ? y : 0;
}

State state(const QString &anuidade, int currentYear)
{
    if (anuidade.trimmed() == kPermanent)
        return State::Current;
    const int y = year(anuidade);
    if (y == 0)
        return State::Unknown;
    return y < currentYear ? State::Overdue : State::Current;
}

QString verdictText(State s)
{
    switch (s) {
    case State::Current:
        return kCurrentText;
    case State::Overdue:
        return kOverdueText;
    case State::Unknown:
        break;
    }
    return {};
}

QString readableText(const QString &anuidade, int currentYear)
{
    if (anuidade.trimmed() == kPermanent)
        return kPermanent;
    const int y = year(anuidade);
    if (y == 0)
        return anuidade;
    return QString::number(y) + (y < currentYear ? u" (vencida)"_s : u" (em dia)"_s);
}

} // namespace AnnuityStatus
