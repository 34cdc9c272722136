// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QRect>
#include <QRgb>

#include <vector>

// A picture's pixels with rows counted from the bottom, as the capture geometry is defined:
// row 0 is the bottom row as shown and pixel (x, y) is element y * width + x. QImage counts rows
// from the top; this is the one place that turns one order into the other, so every rule written
// on bottom-up rows (which way a turn goes, which block a crop keeps) reads here as it is written.
struct BottomUpPixels
{
    int width = 0;
    int height = 0;
    std::vector<QRgb> pixels; // non-premultiplied ARGB, 8 bits per channel

    static BottomUpPixels fromImage(const QImage &image);
    // An ARGB32 picture (alpha kept), drawn the way up the rows say.
    QImage toImage() const;

    QRgb at(int x, int y) const { return pixels[size_t(y) * size_t(width) + size_t(x)]; }

    // The QImage rectangle of the block whose lower-left corner is (x, y) in bottom-up terms.
    static QRect imageRect(int imageHeight, int x, int y, int w, int h)
    {
        return QRect(x, imageHeight - y - h, w, h);
    }
};
