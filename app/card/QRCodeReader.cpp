// SPDX-License-Identifier: MIT
#include "QRCodeReader.h"

#include "QRUtils.h"

#include <ZXing/ReadBarcode.h>

using namespace Qt::StringLiterals;

namespace {

std::optional<QRCodeReader::Symbol> readOnce(const QImage &gray)
{
    ZXing::DecodeHints hints;
    hints.setFormats(ZXing::BarcodeFormat::QRCode);
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(),
                                ZXing::ImageFormat::Lum, int(gray.bytesPerLine()));
    const ZXing::Result result = ZXing::ReadBarcode(view, hints);
    if (!result.isValid())
        return std::nullopt;
    QRCodeReader::Symbol s;
    const ZXing::ByteArray &bytes = result.bytes();
    s.bytes = QByteArray(reinterpret_cast<const char *>(bytes.data()), qsizetype(bytes.size()));
    s.text = QString::fromStdWString(result.text());
    s.mirrored = result.isMirrored();
    s.hasEci = result.hasECI();
    return s;
}

} // namespace

std::optional<QRCodeReader::Symbol> QRCodeReader::Read(const QImage &image)
{
    if (image.isNull())
        return std::nullopt;
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    if (auto s = readOnce(gray))
        return s;
    // The reader handles mirrored QR symbols itself; the flipped retry is for readers (and
    // formats) that do not.
    if (auto s = readOnce(gray.mirrored(false, true))) {
        s->mirrored = !s->mirrored;
        return s;
    }
    return std::nullopt;
}

std::optional<QString> QRCodeReader::ReadIdentifier(const QImage &image, QString *error)
{
    const auto symbol = Read(image);
    if (!symbol) {
        if (error)
            *error = u"no QR code found"_s;
        return std::nullopt;
    }
    return QRUtils::Unzip(symbol->bytes, error);
}
