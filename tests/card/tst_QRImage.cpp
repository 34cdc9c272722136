// SPDX-License-Identifier: MIT
#include "QRCodeCreator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

using namespace Qt::StringLiterals;

namespace {

constexpr QRgb black = 0xFF000000u;
constexpr QRgb white = 0xFFFFFFFFu;

struct GeometryCase
{
    const char *name;
    QString data;
    int n, m, p;
};

class QRGeometry : public testing::TestWithParam<GeometryCase>
{
};

} // namespace

TEST_P(QRGeometry, ModulesAreSquaresOfTheSizeAndMarginAsShown)
{
    const GeometryCase &c = GetParam();
    const auto modules = QRCodeCreator::Encode(QRCodeCreator::Payload(c.data));
    ASSERT_EQ(modules.size, c.n);
    const auto g = QRCodeCreator::geometryFor(modules.size);
    EXPECT_EQ(g.m, c.m);
    EXPECT_EQ(g.p, c.p);
    EXPECT_GE(c.p, 4 * c.m); // at least the 4-module quiet zone on every side
    EXPECT_GE(1024 - c.p - c.n * c.m, 4 * c.m);

    const QImage img = QRCodeCreator::CreateQRCode(c.data);
    ASSERT_EQ(img.size(), QSize(1024, 1024));
    ASSERT_EQ(img.format(), QImage::Format_RGB32); // shown by Qt Quick as it is
    // Picture as shown, rows from the top: the bottom p rows and the top 1024 - p - n*m rows are
    // white; the matrix's top module row is the lowest module row of the picture.
    for (int shownRow = 0; shownRow < 1024; ++shownRow) {
        const int fromBottom = 1023 - shownRow;
        const int j = fromBottom >= c.p ? (fromBottom - c.p) / c.m : -1;
        for (int x = 0; x < 1024; ++x) {
            const int i = x >= c.p ? (x - c.p) / c.m : -1;
            const bool inCode = i >= 0 && i < c.n && j >= 0 && j < c.n;
            const QRgb expected = inCode && modules.at(i, j) ? black : white;
            ASSERT_EQ(img.pixel(x, shownRow), expected)
                << "x " << x << " shown row " << shownRow << " module " << i << "," << j;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, QRGeometry,
                         testing::Values(GeometryCase {"emptyId", u""_s, 25, 31, 124},
                                         GeometryCase {"shortId", u"7"_s, 25, 31, 124},
                                         GeometryCase {"typicalId", u"104233"_s, 25, 31, 124},
                                         GeometryCase {"longText",
                                                       QString(200, u'x')
                                                           + u"0123456789abcdefghijklmnopq"_s
                                                           + u"ZYXWVUTSRQPONMLKJIHGFEDCBA"_s,
                                                       33, 24, 116}),
                         [](const auto &p) { return std::string(p.param.name); });

// Whether the 7 x 7 modules whose lower-left corner, as the picture is shown, is module column
// col and module row row (counted from the bottom) form a finder pattern.
static bool finderAt(const QImage &img, int col, int row, int m, int p)
{
    for (int dy = 0; dy < 7; ++dy) {
        for (int dx = 0; dx < 7; ++dx) {
            const int ring = std::max(std::abs(dx - 3), std::abs(dy - 3));
            const bool dark = ring != 2;
            const int x = p + (col + dx) * m + m / 2;
            const int shownRow = 1023 - (p + (row + dy) * m + m / 2);
            if ((img.pixel(x, shownRow) == black) != dark)
                return false;
        }
    }
    return true;
}

TEST(QRImage, TheSymbolShowsMirroredTopToBottom)
{
    // zxing-cpp's own renderer is not the reference here: it counts its margin in pixels, so it
    // would give 40-pixel modules and a 12-pixel border where the card wants a 4-module quiet
    // zone. As shown, the symbol's top-left finder sits at the bottom left, its bottom-left
    // finder at the top left, and the top-right one at the bottom right.
    const QImage img = QRCodeCreator::CreateQRCode(u"104233"_s);
    const int n = 25, m = 31, p = 124;
    EXPECT_TRUE(finderAt(img, 0, 0, m, p));
    EXPECT_TRUE(finderAt(img, n - 7, 0, m, p));
    EXPECT_TRUE(finderAt(img, 0, n - 7, m, p));
    EXPECT_FALSE(finderAt(img, n - 7, n - 7, m, p));
    // The lowest module row of the picture is the symbol's top row: seven dark modules, a light
    // separator, starting p pixels from the left and p pixels above the bottom edge.
    const int lowestModuleRow = 1023 - p;
    for (int x = p; x < p + 7 * m; ++x)
        EXPECT_EQ(img.pixel(x, lowestModuleRow), black) << x;
    EXPECT_EQ(img.pixel(p + 7 * m, lowestModuleRow), white);
    EXPECT_EQ(img.pixel(p, lowestModuleRow + 1), white);
    EXPECT_EQ(QRCodeCreator::imageRowForCellRow(0), 1023);
    EXPECT_EQ(QRCodeCreator::imageRowForCellRow(1023), 0);
}

TEST(QRImage, EveryCallMakesANewImage)
{
    QImage a = QRCodeCreator::CreateQRCode(u"7"_s);
    const QImage b = QRCodeCreator::CreateQRCode(u"7"_s);
    EXPECT_EQ(a, b);
    a.setPixel(0, 0, black);
    EXPECT_EQ(b.pixel(0, 0), white);
}

TEST(QRImage, LogoIsLaidOverTheMiddle)
{
    QImage logo(100, 60, QImage::Format_RGBA8888);
    logo.fill(QColor(255, 0, 0, 255));
    for (int x = 0; x < 100; ++x)
        logo.setPixelColor(x, 0, QColor(0, 0, 255, 0)); // a fully transparent first row
    logo.setPixelColor(50, 30, QColor(0, 0, 255, 128));

    const QImage plain = QRCodeCreator::CreateQRCode(u"104233"_s);
    const QImage img = QRCodeCreator::CreateQRCode(u"104233"_s, logo);
    const int x0 = (1024 - 100) / 2, y0 = (1024 - 60) / 2;
    EXPECT_EQ(img.pixelColor(x0, y0 + 1), QColor(255, 0, 0));
    EXPECT_EQ(img.pixelColor(x0 + 99, y0 + 59), QColor(255, 0, 0));
    EXPECT_EQ(img.pixel(x0 - 1, y0 + 1), plain.pixel(x0 - 1, y0 + 1));
    EXPECT_EQ(img.pixel(x0 + 100, y0 + 1), plain.pixel(x0 + 100, y0 + 1));
    EXPECT_EQ(img.pixel(x0 + 10, y0), plain.pixel(x0 + 10, y0)); // transparent: unchanged
    const QColor c = plain.pixelColor(x0 + 50, y0 + 30);
    const QColor blended = img.pixelColor(x0 + 50, y0 + 30);
    EXPECT_NEAR(blended.red(), c.red() / 2.0, 1);
    EXPECT_NEAR(blended.blue(), (c.blue() + 255) / 2.0, 1);

    QImage huge(1500, 1100, QImage::Format_ARGB32);
    huge.fill(QColor(0, 255, 0));
    const QImage covered = QRCodeCreator::CreateQRCode(u"7"_s, huge);
    ASSERT_EQ(covered.size(), QSize(1024, 1024));
    EXPECT_EQ(covered.pixelColor(0, 0), QColor(0, 255, 0));
    EXPECT_EQ(covered.pixelColor(1023, 1023), QColor(0, 255, 0));
}

TEST(QRImage, TooMuchDataGivesNoImage)
{
    QString random;
    for (int i = 0; i < 6000; ++i)
        random += QChar(char16_t(0x4E00 + (i * 7919) % 20000)); // does not compress
    EXPECT_TRUE(QRCodeCreator::CreateQRCode(random).isNull());
}
