// SPDX-License-Identifier: MIT
#pragma once

#include "AppTestEnv.h"
#include "MessageDialog.h"
#include "MessageDialogCreator.h"
#include "TextLabel.h"

#include <QStringList>

// The open dialogs as "title | message | button", oldest first, and closing them all.
inline QStringList openDialogTexts()
{
    QStringList texts;
    for (MessageDialog *d : MessageDialogCreator::openDialogs())
        texts.append(AppTestEnv::dialogTitle(d) + QStringLiteral(" | ") + AppTestEnv::dialogText(d)
                     + QStringLiteral(" | ") + d->textButtonOk()->text());
    return texts;
}

inline void closeDialogs()
{
    qDeleteAll(MessageDialogCreator::openDialogs());
}
