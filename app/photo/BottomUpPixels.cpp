// SPDX-License-Identifier: MIT
#include "BottomUpPixels.h"

BottomUpPixels BottomUpPixels::fromImage(const QImage &image)
{
    BottomUpPixels out;
    if (image.isNull())
        return out;
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    out.width = argb.width();
    out.height = argb.height();
    out.pixels.resize(size_t(out.width) * size_t(out.height));
    for (int y = 0; y < out.height; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(argb.constScanLine(out.height - 1 - y));
        std::copy(line, line + out.width, out.pixels.begin() + ptrdiff_t(y) * out.width);
    }
    return out;
}

QImage BottomUpPixels::toImage() const
{
    QImage image(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(height - 1 - y));
        const auto from = pixels.begin() + ptrdiff_t(y) * width;
        std::copy(from, from + width, line);
    }
    return image;
}
