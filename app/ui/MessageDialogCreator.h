// SPDX-License-Identifier: MIT
#pragma once

#include "MessageDialog.h"

#include <QList>
#include <QString>

// Makes the app's modal message dialogs. Each form returns at once; while any dialog is open the
// scaled clock stands still (time scale 0).
class MessageDialogCreator
{
public:
    // The time scale in force when the last dialog was opened.
    static float originalTimeScale;

    // The OK layout.
    static MessageDialog *ShowMessageDialog(const QString &title, const QString &message,
                                            const QString &buttonOkText,
                                            MessageDialog::OnClickOk onClickOk = {});
    // The close layout.
    static MessageDialog *ShowMessageDialog(const QString &title, const QString &message,
                                            MessageDialog::OnClickClose onClickClose);
    // The confirmation layout.
    static MessageDialog *ShowMessageDialog(const QString &title, const QString &message,
                                            const QString &buttonConfirmationTrueText,
                                            const QString &buttonConfirmationFalseText,
                                            MessageDialog::OnConfirmationTrue onConfirmationTrue,
                                            MessageDialog::OnConfirmationFalse onConfirmationFalse,
                                            bool showCloseButton);

    // A fresh copy of the template, owned by the current scene (it dies with the scene). It is
    // already on screen; the forms above set its texts and buttons.
    static MessageDialog *CreateMessageDialog();

    // Dialogs on screen, oldest first (the order they are drawn in). Closed dialogs waiting for
    // their destruction are not listed.
    static QList<MessageDialog *> openDialogs();

private:
    friend class MessageDialog;
    static void stopClock();
    static void dialogClosed(MessageDialog *dialog);
    static void dialogDestroyed(MessageDialog *dialog);
};
