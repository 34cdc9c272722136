// SPDX-License-Identifier: MIT
#include "OverlayState.h"

#include "MessageDialogCreator.h"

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
}

QQmlListProperty<MessageDialog> OverlayState::dialogs()
{
    // Read through to the creator's list each time: it is the one record of what is open.
    return {this, nullptr,
            [](QQmlListProperty<MessageDialog> *) {
                return qsizetype(MessageDialogCreator::openDialogs().size());
            },
            [](QQmlListProperty<MessageDialog> *, qsizetype index) {
                return MessageDialogCreator::openDialogs().value(index);
            }};
}
