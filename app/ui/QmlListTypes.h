// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqml.h>

// QML reads a QList<QObject *> property (the open dialogs, a list's rows) as a list of objects,
// but qmllint of Qt 6.4 knows the type only once it is declared as a sequence.
struct QObjectListForeign
{
    Q_GADGET
    QML_ANONYMOUS
    QML_FOREIGN(QList<QObject *>)
    QML_SEQUENTIAL_CONTAINER(QObject *)
};
