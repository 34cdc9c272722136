// SPDX-License-Identifier: MIT
#include "ApplicationFont.h"

#include <QFont>
#include <QGuiApplication>

ApplicationFont::ApplicationFont(QObject *parent)
    : QObject(parent)
{
    connect(qGuiApp, &QGuiApplication::fontChanged, this, &ApplicationFont::pixelSizeChanged);
}

qreal ApplicationFont::pixelSize() const
{
    const QFont font = QGuiApplication::font();
    return font.pixelSize() > 0 ? font.pixelSize() : font.pointSizeF() * 4 / 3;
}
