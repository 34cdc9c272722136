// SPDX-License-Identifier: MIT
#include "RatioReporter.h"

#include "QRCodeCreator.h"

#include <QGuiApplication>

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
    std::vector<bool> cells(std::size_t{1024} * 1024);
    for (int y = 0; y < 1024; ++y)
        for (int x = 0; x < 1024; ++x) {
            const int i = (x - g.p) / g.m, j = (y - g.p) / g.m;
            cells[size_t(y) * 1024 + size_t(x)] = x >= g.p && y >= g.p && i < g.n && j < g.n
                && modules.at(i, j);
        }
    for (auto _ : state) {
        QImage img(1024, 1024, QImage::Format_RGBA8888);
        for (int x = 0; x < 1024; ++x)
            for (int y = 0; y < 1024; ++y)
                img.setPixel(x, 1023 - y, cells[size_t(y) * 1024 + size_t(x)] ? 0xFF000000u
                                                                              : 0xFFFFFFFFu);
        benchmark::DoNotOptimize(img.constBits());
    }
}

} // namespace

BENCHMARK(BM_CreateQRCode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Payload)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Encode)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DrawRows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SetPixelFill)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    return runWithRatios(argc, argv,
                         {{"BM_CreateQRCode", "BM_SetPixelFill"}, {"BM_DrawRows", "BM_SetPixelFill"}});
}
