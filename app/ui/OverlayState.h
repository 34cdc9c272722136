// SPDX-License-Identifier: MIT
#pragma once

#include "MessageDialog.h"

#include <QList>
#include <QObject>
#include <QQmlListProperty>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// Process-wide change notices for the dialogs the root window draws above the scenes.
class OverlayNotifier : public QObject
{
    Q_OBJECT
public:
    static OverlayNotifier *instance();

    void notifyDialogsChanged() { Q_EMIT dialogsChanged(); }

Q_SIGNALS:
    void dialogsChanged();
};

// What the root window's overlay layer draws: the open message dialogs in the order they were
// opened. One per engine, so that every engine a
// test makes gets its own object and owns it.
class OverlayState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QQmlListProperty<MessageDialog> dialogs READ dialogs NOTIFY dialogsChanged)
public:
    explicit OverlayState(QObject *parent = nullptr);

    static OverlayState *create(QQmlEngine *, QJSEngine *) { return new OverlayState; }

    QQmlListProperty<MessageDialog> dialogs();

Q_SIGNALS:
    void dialogsChanged();
};
