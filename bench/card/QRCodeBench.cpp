// SPDX-License-Identifier: MIT
#include "RatioReporter.h"

#include "QRCodeCreator.h"

#include "DorvelImageProvider.h"
#include "RawImage.h"

#include <QGuiApplication>
#include <QUrl>

#include <cstring>

using namespace Qt::StringLiterals;

namespace {

const QString athleteId = u"104233"_s;

void BM_CreateQRCode(benchmark::State &state)
{
    for (auto _ : state) {
        QImage img = QRCodeCreator::CreateQRCode(athleteId);
        benchmark::DoNotOptimize(img.constBits());
    }
}

void BM_Payload(benchmark::State &state)
{
    for (auto _ : state) {
        QByteArray z = QRCodeCreator::Payload(athleteId);
        benchmark::DoNotOptimize(z.constData());
    }
}

void BM_Encode(benchmark::State &state)
{
    const QByteArray payload = QRCodeCreator::Payload(athleteId);
    for (auto _ : state) {
        auto modules = QRCodeCreator::Encode(payload);
        benchmark::DoNotOptimize(modules.size);
        benchmark::ClobberMemory();
    }
}

void BM_DrawRows(benchmark::State &state)
{
    const auto modules = QRCodeCreator::Encode(QRCodeCreator::Payload(athleteId));
    for (auto _ : state) {
        QImage img = QRCodeCreator::Draw(modules);
        benchmark::DoNotOptimize(img.constBits());
    }
}

// The plain way: the 1024 x 1024 cell matrix, column by column, one setPixel per cell, rows
// counted from the bottom. Only the fill is timed; the payload and modules are made once.
void BM_SetPixelFill(benchmark::State &state)
{
    const auto modules = QRCodeCreator::Encode(QRCodeCreator::Payload(athleteId));
    const auto g = QRCodeCreator::geometryFor(modules.size);
    std::vector<bool> cells(std::size_t {1024} * 1024);
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 1024; ++x) {
            const int i = (x - g.p) / g.m, j = (y - g.p) / g.m;
            cells[size_t(y) * 1024 + size_t(x)]
                = x >= g.p && y >= g.p && i < g.n && j < g.n && modules.at(i, j);
        }
    for (auto _ : state) {
        QImage img(1024, 1024, QImage::Format_RGBA8888);
        for (int x = 0; x < 1024; ++x)
            for (int y = 0; y < 1024; ++y)
                img.setPixel(x, 1023 - y,
                             cells[size_t(y) * 1024 + size_t(x)] ? 0xFF000000u : 0xFFFFFFFFu);
        benchmark::DoNotOptimize(img.constBits());
    }
}

// Qt Quick uploads RGB32 and premultiplied ARGB32 pictures as they are and converts any other
// format to premultiplied ARGB32 first (QSGPlainTexture); this is that step.
QImage asSceneGraphTakesIt(const QImage &img)
{
    if (img.format() == QImage::Format_RGB32 || img.format() == QImage::Format_ARGB32_Premultiplied)
        return img;
    return img.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

// From the athlete's id to the pixels the scene graph uploads, the way a card view gets them:
// the picture set on the view's model, fetched through the image provider by the view's URL.
template<QImage (*draw)(const QString &)> void onScreen(benchmark::State &state)
{
    RawImage model;
    DorvelImageProvider provider;
    for (auto _ : state) {
        model.setImage(draw(athleteId));
        const QString id = model.source().path().mid(1);
        QSize size;
        const QImage texture = asSceneGraphTakesIt(provider.requestImage(id, &size, QSize()));
        benchmark::DoNotOptimize(texture.constBits());
    }
}

// The card's picture as it was before: one bit per pixel, drawn by rows.
QImage monoCode(const QString &data)
{
    const auto modules = QRCodeCreator::Encode(QRCodeCreator::Payload(data));
    const auto g = QRCodeCreator::geometryFor(modules.size);
    QImage image(1024, 1024, QImage::Format_Mono);
    image.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
    uchar row[128];
    for (int cellRow = 0; cellRow < 1024; ++cellRow) {
        std::memset(row, 0, sizeof row);
        const int j = (cellRow - g.p) / g.m;
        if (cellRow >= g.p && j < g.n)
            for (int i = 0; i < g.n; ++i)
                if (modules.at(i, j))
                    for (int x = g.p + i * g.m; x < g.p + (i + 1) * g.m; ++x)
                        row[x >> 3] |= uchar(0x80u >> (x & 7));
        std::memcpy(image.scanLine(QRCodeCreator::imageRowForCellRow(cellRow)), row, sizeof row);
    }
    return image;
}

QImage cardCode(const QString &data)
{
    return QRCodeCreator::CreateQRCode(data);
}

void BM_CardCodeOnScreen(benchmark::State &state)
{
    onScreen<cardCode>(state);
}
void BM_MonoCardCodeOnScreen(benchmark::State &state)
{
    onScreen<monoCode>(state);
}

// The card front: one picture for its two views, each fetched and uploaded on its own.
void BM_CardFrontTwoViews(benchmark::State &state)
{
    RawImage small;
    RawImage big;
    DorvelImageProvider provider;
    for (auto _ : state) {
        const QImage code = QRCodeCreator::CreateQRCode(athleteId);
        small.setImage(code);
        big.setImage(code);
        for (RawImage *view : {&small, &big}) {
            QSize size;
            const QImage texture = asSceneGraphTakesIt(
                provider.requestImage(view->source().path().mid(1), &size, QSize()));
            benchmark::DoNotOptimize(texture.constBits());
        }
    }
}

} // namespace

BENCHMARK(BM_CardCodeOnScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MonoCardCodeOnScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CardFrontTwoViews)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CreateQRCode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Payload)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Encode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawRows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetPixelFill)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    return runWithRatios(argc, argv,
                         {{"BM_CreateQRCode", "BM_SetPixelFill"},
                          {"BM_DrawRows", "BM_SetPixelFill"},
                          {"BM_CardCodeOnScreen", "BM_MonoCardCodeOnScreen"}});
}
