// SPDX-License-Identifier: MIT
#pragma once

#include "MessageDialog.h"
#include "MessageDialogCreator.h"

#include <QList>
#include <QString>

// What the open message dialogs say; only the UI library is needed, not the services.
struct DialogProbe
{
    static QList<MessageDialog *> dialogs() { return MessageDialogCreator::openDialogs(); }
    static QString dialogText(MessageDialog *d) { return d->textMessage()->text(); }
    static QString dialogTitle(MessageDialog *d) { return d->textTitle()->text(); }
};
