// SPDX-License-Identifier: MIT
#include "InputFieldMaskCEP.h"

using namespace Qt::StringLiterals;

InputFieldMaskCEP::InputFieldMaskCEP(InputField *field, QObject *parent)
    : InputFieldMask(field, parent, 8, {{5, u'-'}}, true)
{
}

void InputFieldMaskCEP::OnEndEdit()
{
    const QString shown = shownText();
    if (shown.size() != 9)
        showNotValid(u"Este número de CEP: '"_s + shown + u"' não me parece ser válido !"_s);
}
