// SPDX-License-Identifier: MIT
// The capture's turn, in both its forms: the per-pixel definition (RotateImage) and the one pass
// that writes only the photo's block. Built without floating-point contraction (see
// CMakeLists.txt): a fused multiply-add rounds once where the definition rounds twice, and a
// compiler that fuses (clang for aarch64 does by default) moves some pixels of a 45 degree turn
// by one. Every product below is rounded on its own, so both forms give the same pixels on every
// target.
#include "BottomUpPixels.h"
#include "CapturedPhoto.h"
#include "PanelCapturePhotoController.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__clang__)
#pragma STDC FP_CONTRACT OFF
#endif

namespace {
constexpr double kDegreesToRadians = 0.017453292519943295;
} // namespace

QImage PanelCapturePhotoController::RotateImage(const QImage &originTexture, int angle)
{
    const BottomUpPixels source = BottomUpPixels::fromImage(originTexture);
    const double phi = angle * kDegreesToRadians;
    BottomUpPixels result;
    result.width = source.width;
    result.height = source.height;
    result.pixels = RotateSquare(source.pixels, phi, originTexture);
    return result.toImage();
}

std::vector<QRgb> PanelCapturePhotoController::RotateSquare(const std::vector<QRgb> &arr,
                                                            double phi, const QImage &originTexture)
{
    const double s = std::sin(phi);
    const double c = std::cos(phi);
    const int W = originTexture.width();
    const int H = originTexture.height();
    const int hw = W / 2;
    const int hh = H / 2;
    std::vector<QRgb> result = arr;
    if (H <= 0)
        return result;
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x) {
            const int dx = x - hw;
            const int dy = y - hh;
            QRgb &out = result[size_t(y) * size_t(W) + size_t(x)];
            out = qRgba(0, 0, 0, 0);
            // Left to right in double precision, then cut toward zero.
            const int sy = int(c * dy - s * dx + hh);
            const int sx = int(s * dy + c * dx + hw);
            if (sx >= 0 && sx < W && sy >= 0 && sy < H)
                out = arr[size_t(sy) * size_t(W) + size_t(sx)];
        }
    }
    return result;
}

namespace {

struct BlockTurn
{
    int W, H, hw, hh;
    double s, c;
    int bw, bh, x0, y0;
};

// Pixels of 3 (RGB888) or 4 (RGB32, premultiplied ARGB32) bytes; one instance per kind, so the
// inner loop holds no test of the kind.
template<int Bytes, bool Premultiplied>
void fillBlock(const BlockTurn &t, const QImage &source, QImage &block)
{
    // The products of the definition, one per column and one per row, each rounded as there;
    // the sums then follow the definition's order exactly.
    std::vector<double> cdx(static_cast<size_t>(t.bw));
    std::vector<double> sdx(static_cast<size_t>(t.bw));
    for (int i = 0; i < t.bw; ++i) {
        const int dx = t.x0 + i - t.hw;
        cdx[size_t(i)] = t.c * dx;
        sdx[size_t(i)] = t.s * dx;
    }
    // Source rows by bottom-up index.
    std::vector<const uchar *> rows(static_cast<size_t>(t.H));
    for (int y = 0; y < t.H; ++y)
        rows[size_t(y)] = source.constScanLine(t.H - 1 - y);

    std::vector<int> sxs(static_cast<size_t>(t.bw));
    std::vector<int> sys(static_cast<size_t>(t.bw));
    for (int j = 0; j < t.bh; ++j) {
        const int dy = t.y0 + j - t.hh;
        const double cdy = t.c * dy;
        const double sdy = t.s * dy;
        // The coordinates of a whole row first: a loop of plain arithmetic the compiler can
        // run several lanes at a time.
        for (int i = 0; i < t.bw; ++i) {
            sys[size_t(i)] = int(cdy - sdx[size_t(i)] + t.hh);
            sxs[size_t(i)] = int(sdy + cdx[size_t(i)] + t.hw);
        }
        // Bottom-up row j of the block is QImage row bh - 1 - j.
        uchar *out = block.scanLine(t.bh - 1 - j);
        for (int i = 0; i < t.bw; ++i, out += 3) {
            const int sy = sys[size_t(i)];
            const int sx = sxs[size_t(i)];
            if (unsigned(sx) >= unsigned(t.W) || unsigned(sy) >= unsigned(t.H)) {
                out[0] = out[1] = out[2] = 0; // transparent black, its alpha dropped
                continue;
            }
            const uchar *in = rows[size_t(sy)] + std::ptrdiff_t(Bytes) * sx;
            if constexpr (Bytes == 3) {
                std::memcpy(out, in, 3);
            } else {
                QRgb px;
                std::memcpy(&px, in, 4);
                // Camera pictures are opaque; a translucent pixel is unpremultiplied, as the
                // RGB copy does.
                if (Premultiplied && qAlpha(px) != 255)
                    px = qUnpremultiply(px);
                out[0] = uchar(qRed(px));
                out[1] = uchar(qGreen(px));
                out[2] = uchar(qBlue(px));
            }
        }
    }
}

} // namespace

QImage CapturedPhoto::turnedBlock(const QImage &frame, int angle)
{
    if (frame.isNull())
        return {};
    const double phi = angle * kDegreesToRadians;
    BlockTurn t;
    t.W = frame.width();
    t.H = frame.height();
    t.hw = t.W / 2;
    t.hh = t.H / 2;
    t.s = std::sin(phi);
    t.c = std::cos(phi);
    t.bw = blockWidth(t.W);
    t.bh = t.H;
    t.x0 = (t.W - t.bw) / 2;
    t.y0 = (t.H - t.bh) / 2;
    QImage block(t.bw, t.bh, QImage::Format_RGB888);
    if (block.isNull())
        return {};
    // The camera's 32-bit frames are read as they are; anything else goes through the same RGB
    // copy the definition makes.
    if (frame.format() == QImage::Format_RGB32)
        fillBlock<4, false>(t, frame, block);
    else if (frame.format() == QImage::Format_ARGB32_Premultiplied)
        fillBlock<4, true>(t, frame, block);
    else
        fillBlock<3, false>(t, frame.convertToFormat(QImage::Format_RGB888), block);
    return block;
}
