// SPDX-License-Identifier: MIT
#include "QRCodeCreator.h"

#include "CardLog.h"
#include "QRUtils.h"

#include <ZXing/BitMatrix.h>
#include <ZXing/MultiFormatWriter.h>

#include <algorithm>
#include <cstring>
#include <exception>

namespace {
// Opaque 32-bit pixels: what Qt Quick uploads as it is. Any other format (a one-bit picture is a
// sixteenth of the size) is converted by the scene graph on every load, which costs several
// times what drawing the picture does.
constexpr quint32 kWhite = 0xFFFFFFFFu;
static_assert(kWhite == ~0u);
constexpr quint32 kBlack = 0xFF000000u;
} // namespace

QRCodeCreator::Geometry QRCodeCreator::geometryFor(int modules)
{
    Geometry g;
    g.n = modules;
    g.m = imageSize / (modules + 2 * quietZoneModules);
    g.p = (imageSize - modules * g.m) / 2;
    return g;
}

QByteArray QRCodeCreator::Payload(const QString &data)
{
    return QRUtils::Zip(data);
}

QRCodeCreator::Modules QRCodeCreator::Encode(const QByteArray &payload)
{
    // One wide character per byte: the encoder's default character set is ISO-8859-1 without an
    // ECI designator, so each character goes into the symbol as exactly that byte.
    std::wstring text(size_t(payload.size()), L'\0');
    for (qsizetype i = 0; i < payload.size(); ++i)
        text[size_t(i)] = wchar_t(quint8(payload[i]));
    Modules modules;
    try {
        // Margin 0 and no requested size: the bare module matrix, which we scale ourselves.
        const ZXing::BitMatrix matrix = ZXing::MultiFormatWriter(ZXing::BarcodeFormat::QRCode)
                                            .setMargin(0)
                                            .encode(text, 0, 0);
        modules.size = matrix.width();
        modules.dark.resize(size_t(modules.size) * size_t(modules.size));
        for (int y = 0; y < modules.size; ++y)
            for (int x = 0; x < modules.size; ++x)
                modules.dark[size_t(y) * size_t(modules.size) + size_t(x)] = matrix.get(x, y);
    } catch (const std::exception &e) {
        // The encoder throws when the data does not fit the largest symbol.
        qCWarning(lcCard) << "QR encoding failed:" << e.what();
        modules = {};
    }
    return modules;
}

QImage QRCodeCreator::Draw(const Modules &modules)
{
    if (modules.size <= 0)
        return {};
    const Geometry g = geometryFor(modules.size);
    QImage image(imageSize, imageSize, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    uchar *bits = image.bits();
    const qsizetype stride = image.bytesPerLine();
    auto imageRow = [&](int cellRow) {
        return reinterpret_cast<quint32 *>(bits + stride * imageRowForCellRow(cellRow));
    };

    // Every module row is one pixel row repeated m times; build it once and copy it.
    quint32 rowPixels[imageSize];
    const int codeEnd = g.p + g.n * g.m;
    for (int cellRow = 0; cellRow < imageSize; ++cellRow) {
        quint32 *dst = imageRow(cellRow);
        if (cellRow < g.p || cellRow >= codeEnd) {
            std::memset(dst, 0xFF, sizeof rowPixels); // white is all bits set
            continue;
        }
        const int j = (cellRow - g.p) / g.m;
        if ((cellRow - g.p) % g.m == 0) {
            std::fill_n(rowPixels, imageSize, kWhite);
            for (int i = 0; i < g.n; ++i) {
                if (modules.at(i, j))
                    std::fill_n(rowPixels + g.p + std::ptrdiff_t(i) * g.m, g.m, kBlack);
            }
        }
        std::memcpy(dst, rowPixels, sizeof rowPixels);
    }
    return image;
}

QImage QRCodeCreator::CreateQRCode(const QString &data, const QImage &logo)
{
    QImage image = Draw(Encode(Payload(data)));
    if (!image.isNull() && !logo.isNull())
        AddLogoToQRCode(image, logo);
    return image;
}

void QRCodeCreator::AddLogoToQRCode(QImage &texturePreview, const QImage &logo)
{
    if (logo.isNull())
        return;
    const QImage l = logo.convertToFormat(QImage::Format_RGBA8888);
    if (texturePreview.format() != QImage::Format_RGBA8888)
        texturePreview.convertTo(QImage::Format_RGBA8888);
    const int w = l.width();
    const int h = l.height();
    const int x0 = (texturePreview.width() - w) / 2;
    const int y0 = (texturePreview.height() - h) / 2;
    // Offsets count from the same corner in both images, so the centring is the same whichever
    // way rows are counted. A logo larger than the code is clipped to the code.
    for (int y = qMax(0, y0); y < qMin(texturePreview.height(), y0 + h); ++y) {
        uchar *c = texturePreview.scanLine(y);
        const uchar *lp = l.constScanLine(y - y0);
        for (int x = qMax(0, x0); x < qMin(texturePreview.width(), x0 + w); ++x) {
            uchar *cp = c + 4 * qsizetype(x);
            const uchar *src = lp + 4 * qsizetype(x - x0);
            const int t = src[3];
            // c + (l - c) * t, rounded: c * (255 - t) + l * t is never negative.
            for (int ch = 0; ch < 4; ++ch)
                cp[ch] = uchar((cp[ch] * (255 - t) + src[ch] * t + 127) / 255);
        }
    }
}
