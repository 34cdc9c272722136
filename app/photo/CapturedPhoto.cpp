// SPDX-License-Identifier: MIT
#include "CapturedPhoto.h"

#include "BottomUpPixels.h"
#include "PhotoLog.h"

#include <QBuffer>

#include <cmath>

int CapturedPhoto::blockWidth(int width)
{
    // nearbyint rounds halves to even under the default rounding mode.
    return int(std::nearbyint(0.75 * double(width)));
}

QImage CapturedPhoto::cropBlock(const QImage &turned)
{
    if (turned.isNull())
        return {};
    const int w = turned.width();
    const int h = turned.height();
    const int bw = blockWidth(w);
    const int bh = h;
    const int x0 = (w - bw) / 2;
    const int y0 = (h - bh) / 2;
    // Alpha is dropped by the format change: a transparent black pixel becomes black.
    return turned.copy(BottomUpPixels::imageRect(h, x0, y0, bw, bh))
        .convertToFormat(QImage::Format_RGB888);
}

namespace {
QByteArray encodeAt(const QImage &image, int quality)
{
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "JPG", quality))
        return {};
    return jpeg;
}
} // namespace

QByteArray CapturedPhoto::encodeJpeg(const QImage &block)
{
    if (block.isNull())
        return {};
    QImage image = block;
    if (std::max(image.width(), image.height()) > kMaxSide)
        image = image.scaled(kMaxSide, kMaxSide, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QByteArray jpeg = encodeAt(image, kJpegQuality);
    for (int quality = kJpegQuality - 15; jpeg.size() > kMaxJpegBytes && quality >= 15;
         quality -= 15) {
        jpeg = encodeAt(image, quality);
        qCInfo(lcPhoto) << "photo encoded again at quality" << quality << "to" << jpeg.size()
                        << "bytes";
    }
    if (jpeg.isEmpty())
        qCWarning(lcPhoto) << "the JPEG encoder failed";
    return jpeg;
}
