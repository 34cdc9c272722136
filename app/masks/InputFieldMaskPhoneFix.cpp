// SPDX-License-Identifier: MIT
#include "InputFieldMaskPhoneFix.h"

InputFieldMaskPhoneFix::InputFieldMaskPhoneFix(InputField *field, QObject *parent)
    : InputFieldMask(field, parent, 10, {{0, u'('}, {3, u')'}, {8, u'-'}}, false)
{
}
