// SPDX-License-Identifier: MIT
#include "OverlayState.h"

#include "MessageDialogCreator.h"
#include "PanelLoadingController.h"

OverlayNotifier *OverlayNotifier::instance()
{
    static OverlayNotifier notifier;
    return &notifier;
}

OverlayState::OverlayState(QObject *parent)
    : QObject(parent)
{
    connect(OverlayNotifier::instance(), &OverlayNotifier::dialogsChanged, this,
            &OverlayState::dialogsChanged);
    connect(OverlayNotifier::instance(), &OverlayNotifier::busyChanged, this,
            &OverlayState::busyChanged);
}

QList<QObject *> OverlayState::dialogs() const
{
    QList<QObject *> list;
    for (MessageDialog *dialog : MessageDialogCreator::openDialogs())
        list.append(dialog);
    return list;
}

Panel *OverlayState::busy() const
{
    return PanelLoadingController::Instance ? PanelLoadingController::Instance->panelLoading()
                                            : nullptr;
}
