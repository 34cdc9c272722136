// SPDX-License-Identifier: MIT
#include "CardDesigns.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace CardDesigns {

QList<QColor> beltColours()
{
    return {QColor(0x1b, 0x1b, 0x1b), QColor(0xc8, 0x10, 0x2e), QColor(0xc8, 0x10, 0x2e),
            QColor(0xe0, 0x52, 0x4f), QColor(0x1f, 0x5f, 0xbf), QColor(0x3a, 0x8f, 0xd6),
            QColor(0x2e, 0x9e, 0x3e), QColor(0x7c, 0xc2, 0x4a), QColor(0xf2, 0x8c, 0x28),
            QColor(0xf5, 0xd1, 0x0f), QColor(0xf4, 0xf4, 0xf4)};
}

namespace {

// One card face: a diagonal gradient, a belt across the lower part, and one gold bar per degree.
QImage drawCard(const QColor &top, const QColor &bottom, const QColor &belt, int degrees)
{
    QImage img(kBackgroundWidth, kBackgroundHeight, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(QRectF(0, 0, kBackgroundWidth, kBackgroundHeight), 28, 28);
    QLinearGradient g(0, 0, kBackgroundWidth, kBackgroundHeight);
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillPath(shape, g);
    p.setClipPath(shape);

    // The belt, with its knot near the right edge.
    const QColor gold(0xd4, 0xa0, 0x17);
    p.fillRect(QRectF(0, kBackgroundHeight * 0.78, kBackgroundWidth, 34), belt);
    p.fillRect(QRectF(0, kBackgroundHeight * 0.78 - 3, kBackgroundWidth, 3), gold);
    p.fillRect(QRectF(0, kBackgroundHeight * 0.78 + 34, kBackgroundWidth, 3), gold);
    p.setBrush(belt.darker(130));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(kBackgroundWidth * 0.8, kBackgroundHeight * 0.78 - 10, 44, 54), 8, 8);
    for (int i = 0; i < degrees; ++i)
        p.fillRect(
            QRectF(kBackgroundWidth * 0.8 - 18 - i * 16, kBackgroundHeight * 0.78 + 4, 9, 26),
            gold);

    // A faint federation ring in the top right corner.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(255, 255, 255, 40), 18));
    p.drawEllipse(QPointF(kBackgroundWidth * 0.86, kBackgroundHeight * 0.12), 120, 120);
    p.end();
    return img;
}

} // namespace

QList<QImage> backgrounds()
{
    QList<QImage> list;
    const QColor blue(0x0b, 0x3d, 0x91);
    list.append(drawCard(blue, blue.darker(160), QColor(0x1b, 0x1b, 0x1b), 0));
    // Dan 4 to 9: black cards, warmer as the degree rises.
    for (int dan = 4; dan <= 9; ++dan) {
        const QColor top = QColor::fromHsv(220, 40, 40 + dan * 6);
        list.append(drawCard(top, QColor(0x0a, 0x0a, 0x0a), QColor(0x1b, 0x1b, 0x1b), dan));
    }
    // Pon 1 to 9: the junior black belt, half red and half black.
    for (int pon = 1; pon <= 9; ++pon) {
        const QColor top = QColor::fromHsv(352, 200, 120 + pon * 10);
        list.append(drawCard(top, QColor(0x14, 0x14, 0x14), QColor(0x8b, 0x0a, 0x1f), pon));
    }
    return list;
}

} // namespace CardDesigns
