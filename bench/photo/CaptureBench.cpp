// SPDX-License-Identifier: MIT
// A capture of a 640 x 480 camera picture turned by a quarter turn, its central square kept and
// encoded as JPEG at quality 75, three ways: the app's one pass, the formula over scan lines
// into a whole turned picture that is then cropped, and the formula pixel by pixel through
// pixel()/setPixel(). All three end in the same encoder and must give the same bytes.
#include "BenchRatio.h"
#include "CapturedPhoto.h"

#include <QGuiApplication>
#include <QRandomGenerator>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr int kAngle = -90;

const QImage &cameraPicture()
{
    static const QImage img = [] {
        // A smooth picture with some grain, as a camera gives, in the camera's RGB32.
        QImage i(640, 480, QImage::Format_RGB32);
        QRandomGenerator rng(3);
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x)
                i.setPixel(x, y,
                           qRgb((x / 3 + int(rng.bounded(8))) & 255,
                                (y / 2 + int(rng.bounded(8))) & 255, (x + y) / 6 & 255));
        return i;
    }();
    return img;
}

struct Turn
{
    int W, H, hw, hh;
    double s, c;
    explicit Turn(const QImage &img)
        : W(img.width())
        , H(img.height())
        , hw(W / 2)
        , hh(H / 2)
        , s(std::sin(kAngle * 0.017453292519943295))
        , c(std::cos(kAngle * 0.017453292519943295))
    {
    }
};

QByteArray perPixel(const QImage &frame)
{
    const QImage copy = frame.convertToFormat(QImage::Format_RGB888);
    const Turn t(copy);
    QImage turned(t.W, t.H, QImage::Format_ARGB32);
    for (int y = 0; y < t.H; ++y)
        for (int x = 0; x < t.W; ++x) {
            const int dx = x - t.hw, dy = y - t.hh;
            const int sy = int(t.c * dy - t.s * dx + t.hh);
            const int sx = int(t.s * dy + t.c * dx + t.hw);
            const bool in = sx >= 0 && sx < t.W && sy >= 0 && sy < t.H;
            turned.setPixel(x, t.H - 1 - y, in ? copy.pixel(sx, t.H - 1 - sy) : qRgba(0, 0, 0, 0));
        }
    return CapturedPhoto::encodeJpeg(CapturedPhoto::cropBlock(turned));
}

QByteArray scanLines(const QImage &frame)
{
    const QImage copy = frame.convertToFormat(QImage::Format_RGB32);
    const Turn t(copy);
    QImage turned(t.W, t.H, QImage::Format_ARGB32);
    for (int y = 0; y < t.H; ++y) {
        auto *out = reinterpret_cast<QRgb *>(turned.scanLine(t.H - 1 - y));
        for (int x = 0; x < t.W; ++x) {
            const int dx = x - t.hw, dy = y - t.hh;
            const int sy = int(t.c * dy - t.s * dx + t.hh);
            const int sx = int(t.s * dy + t.c * dx + t.hw);
            out[x] = sx >= 0 && sx < t.W && sy >= 0 && sy < t.H
                ? reinterpret_cast<const QRgb *>(copy.constScanLine(t.H - 1 - sy))[sx]
                : 0u;
        }
    }
    return CapturedPhoto::encodeJpeg(CapturedPhoto::cropBlock(turned));
}

QByteArray onePass(const QImage &frame)
{
    return CapturedPhoto::encodeJpeg(CapturedPhoto::turnedBlock(frame, kAngle));
}

template<QByteArray (*capture)(const QImage &)> void run(benchmark::State &state)
{
    const QImage &frame = cameraPicture();
    if (capture(frame) != perPixel(frame)) {
        state.SkipWithError("a different photo than the per-pixel formula");
        return;
    }
    for (auto _ : state) {
        QByteArray jpeg = capture(frame);
        benchmark::DoNotOptimize(jpeg.constData());
    }
}

void BM_Capture(benchmark::State &state)
{
    run<onePass>(state);
}
void BM_CaptureScanLines(benchmark::State &state)
{
    run<scanLines>(state);
}
void BM_CapturePerPixel(benchmark::State &state)
{
    run<perPixel>(state);
}
// The encoder alone, on the block: the part no turn can save.
void BM_JpegOnly(benchmark::State &state)
{
    const QImage block = CapturedPhoto::turnedBlock(cameraPicture(), kAngle);
    for (auto _ : state) {
        QByteArray jpeg = CapturedPhoto::encodeJpeg(block);
        benchmark::DoNotOptimize(jpeg.constData());
    }
}

// Qt's image plug-ins need an application object.
const bool app = [] {
    static int argc = 1;
    static char name[] = "bench_photo";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    new QGuiApplication(argc, argv);
    return true;
}();

} // namespace

BENCHMARK(BM_Capture)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CaptureScanLines)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CapturePerPixel)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_JpegOnly)->Unit(benchmark::kMicrosecond);
DORVEL_BENCH_RATIO(BM_Capture, BM_CaptureScanLines);
DORVEL_BENCH_RATIO(BM_Capture, BM_CapturePerPixel);
