// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>

// Pictures whose halves tell which way they were turned.
namespace PhotoPictures {

// As shown: the left half red, the right half blue, a green band along the top.
inline QImage asymmetric(int w = 640, int h = 480)
{
    QImage img(w, h, QImage::Format_RGB32);
    QPainter p(&img);
    p.fillRect(0, 0, w / 2, h, QColor(220, 20, 20));
    p.fillRect(w / 2, 0, w - w / 2, h, QColor(20, 20, 220));
    p.fillRect(0, 0, w, h / 8, QColor(20, 200, 20));
    return img;
}

// Which of the three colours a (possibly JPEG-blurred) pixel is nearest to; "black" for a dark
// one, "?" for anything else.
inline const char *colourName(QRgb px)
{
    const int r = qRed(px), g = qGreen(px), b = qBlue(px);
    if (r < 40 && g < 40 && b < 40)
        return "black";
    if (r > 150 && g < 90 && b < 90)
        return "red";
    if (b > 150 && r < 90 && g < 90)
        return "blue";
    if (g > 140 && r < 90 && b < 90)
        return "green";
    return "?";
}

} // namespace PhotoPictures
