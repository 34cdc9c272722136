// SPDX-License-Identifier: MIT
#include "InputFieldMaskCard.h"

#include "MasksLog.h"

using namespace Qt::StringLiterals;

InputFieldMaskCard::InputFieldMaskCard(InputField *field, QObject *parent)
    : InputFieldMask(field, parent, 13, {{2, u'.'}, {5, u'.'}, {14, u'-'}}, true)
{
}

void InputFieldMaskCard::OnEndEdit()
{
    const QString shown = shownText();
    qCDebug(lcMasks).noquote() << shown;
    if (!onValidationFinished)
        return;
    if (shown.size() == 16) {
        onValidationFinished(true);
        return;
    }
    onValidationFinished(false);
    showNotValid(u"Este número do Cartão: '"_s + shown + u"' não me parece ser válido !"_s);
}
