// SPDX-License-Identifier: MIT
#include "MessageDialogCreator.h"

#include "FrameLoop.h"
#include "OverlayState.h"
#include "SceneManager.h"

#include <QCoreApplication>

#include <cmath>

float MessageDialogCreator::originalTimeScale = 1.0f;

namespace {
QList<MessageDialog *> &openList()
{
    static QList<MessageDialog *> dialogs;
    return dialogs;
}
} // namespace

MessageDialog *MessageDialogCreator::CreateMessageDialog()
{
    QObject *owner = nullptr;
    if (auto *scenes = SceneManager::instance())
        owner = scenes->currentScene();
    // Outside any scene (start-up, tests of a single controller) the application owns it.
    auto *dialog = new MessageDialog(owner ? owner : QCoreApplication::instance());
    openList().append(dialog);
    OverlayNotifier::instance()->notifyDialogsChanged();
    return dialog;
}

void MessageDialogCreator::stopClock()
{
    if (auto *loop = FrameLoop::instance()) {
        originalTimeScale = float(loop->timeScale());
        loop->setTimeScale(0.0);
    }
}

MessageDialog *MessageDialogCreator::ShowMessageDialog(const QString &title, const QString &message,
                                                       const QString &buttonOkText,
                                                       MessageDialog::OnClickOk onClickOk)
{
    MessageDialog *dialog = CreateMessageDialog();
    dialog->textTitle()->setText(title);
    dialog->textMessage()->setText(message);
    dialog->buttonClose()->setVisible(false);
    dialog->buttonOk()->setVisible(true);
    dialog->textButtonOk()->setText(buttonOkText);
    dialog->addOnClickOk(std::move(onClickOk));
    dialog->buttonConfirmationTrue()->setVisible(false);
    dialog->buttonConfirmationFalse()->setVisible(false);
    stopClock();
    return dialog;
}

MessageDialog *MessageDialogCreator::ShowMessageDialog(const QString &title, const QString &message,
                                                       MessageDialog::OnClickClose onClickClose)
{
    MessageDialog *dialog = CreateMessageDialog();
    dialog->textTitle()->setText(title);
    dialog->textMessage()->setText(message);
    dialog->buttonClose()->setVisible(true);
    dialog->buttonOk()->setVisible(false);
    dialog->addOnClickClose(std::move(onClickClose));
    dialog->buttonConfirmationTrue()->setVisible(false);
    dialog->buttonConfirmationFalse()->setVisible(false);
    stopClock();
    return dialog;
}

MessageDialog *MessageDialogCreator::ShowMessageDialog(
    const QString &title, const QString &message, const QString &buttonConfirmationTrueText,
    const QString &buttonConfirmationFalseText,
    MessageDialog::OnConfirmationTrue onConfirmationTrue,
    MessageDialog::OnConfirmationFalse onConfirmationFalse, bool showCloseButton)
{
    MessageDialog *dialog = CreateMessageDialog();
    dialog->textTitle()->setText(title);
    dialog->textMessage()->setText(message);
    dialog->textButtonConfirmationTrue()->setText(buttonConfirmationTrueText);
    dialog->textButtonConfirmationFalse()->setText(buttonConfirmationFalseText);
    dialog->addOnConfirmationTrue(std::move(onConfirmationTrue));
    dialog->addOnConfirmationFalse(std::move(onConfirmationFalse));
    dialog->buttonClose()->setVisible(showCloseButton);
    dialog->buttonOk()->setVisible(false);
    stopClock();
    return dialog;
}

QList<MessageDialog *> MessageDialogCreator::openDialogs()
{
    return openList();
}

void MessageDialogCreator::dialogClosed(MessageDialog *dialog)
{
    if (!openList().removeOne(dialog))
        return;
    if (auto *loop = FrameLoop::instance()) {
        // A second dialog opened over a first records 0; restoring 0 would freeze the app.
        const float scale = std::fabs(originalTimeScale) < 1e-6f ? 1.0f : originalTimeScale;
        loop->setTimeScale(scale);
    }
    OverlayNotifier::instance()->notifyDialogsChanged();
}

void MessageDialogCreator::dialogDestroyed(MessageDialog *dialog)
{
    if (openList().removeOne(dialog))
        OverlayNotifier::instance()->notifyDialogsChanged();
}
