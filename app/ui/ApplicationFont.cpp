// SPDX-License-Identifier: MIT
#include "ApplicationFont.h"

#include <QEvent>
#include <QFont>
#include <QGuiApplication>

ApplicationFont::ApplicationFont(QObject *parent)
    : QObject(parent)
{
    qGuiApp->installEventFilter(this);
}

bool ApplicationFont::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == qGuiApp && event->type() == QEvent::ApplicationFontChange)
        Q_EMIT pixelSizeChanged();
    return QObject::eventFilter(watched, event);
}

qreal ApplicationFont::pixelSize() const
{
    const QFont font = QGuiApplication::font();
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 4 / 3;
}
