// SPDX-License-Identifier: MIT
// The capture's pixel work: the quarter turn, the crop and the JPEG, checked on the picture as
// shown (QImage rows from the top) although the rules are written on rows from the bottom.
#include "BottomUpPixels.h"
#include "CapturedPhoto.h"
#include "PanelCapturePhotoController.h"
#include "PhotoPictures.h"

#include <QRandomGenerator>

#include <cmath>

#include <gtest/gtest.h>

using PhotoPictures::colourName;

namespace {

// Each pixel carries its own bottom-up coordinates: red = x, green = y.
QImage coordinatePicture(int w, int h)
{
    QImage img(w, h, QImage::Format_ARGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, h - 1 - y, qRgba(x, y, 0, 255));
    return img;
}

struct TurnCase
{
    int angle;
    QPoint result; // bottom-up
    QPoint source; // bottom-up; (-1, -1): transparent black
};

} // namespace

TEST(PhotoGeometry, EachResultPixelComesFromTheSourcePixelTheTurnNames)
{
    // 200 x 150: hw = 100, hh = 75.
    const TurnCase cases[] = {
        {90, {100, 85}, {110, 75}}, // (hw, hh + a) from (hw + a, hh)
        {90, {100, 65}, {90, 75}},
        {90, {110, 75}, {100, 65}}, // right of the centre from below
                                    // it
        {90, {0, 75}, {-1, -1}}, // left band: no source pixel
        {90, {199, 75}, {-1, -1}}, // right band
        {-90, {100, 85}, {90, 75}}, // the other way round
        {-90, {110, 75}, {100, 85}},
        {-90, {0, 75}, {-1, -1}},
        {0, {3, 140}, {3, 140}},
        {0, {199, 0}, {199, 0}},
    };
    const QImage picture = coordinatePicture(200, 150);
    for (const TurnCase &c : cases) {
        const QImage turned = PanelCapturePhotoController::RotateImage(picture, c.angle);
        ASSERT_EQ(turned.size(), picture.size()) << c.angle;
        const QRgb px = BottomUpPixels::fromImage(turned).at(c.result.x(), c.result.y());
        SCOPED_TRACE(testing::Message()
                     << "angle " << c.angle << " at " << c.result.x() << "," << c.result.y());
        if (c.source.x() < 0) {
            EXPECT_EQ(px, qRgba(0, 0, 0, 0));
        } else {
            EXPECT_EQ(qAlpha(px), 255);
            EXPECT_EQ(QPoint(qRed(px), qGreen(px)), c.source);
        }
    }
}

TEST(PhotoGeometry, APositiveQuarterTurnIsCounterClockwiseAsShown)
{
    struct Case
    {
        int angle;
        const char *top, *bottom, *bandLeft, *bandRight;
    };
    // The source's right half (blue) goes up for a counter-clockwise turn and down for a
    // clockwise one; its top band (green) goes left and right respectively.
    const Case cases[] = {
        {90, "blue", "red", "green", "blue"},
        {-90, "red", "blue", "red", "green"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.angle);
        const QImage turned
            = PanelCapturePhotoController::RotateImage(PhotoPictures::asymmetric(), c.angle);
        ASSERT_EQ(turned.size(), QSize(640, 480));
        // The 480-wide band of picture sits in the middle, shown rows from the top.
        EXPECT_STREQ(colourName(turned.pixel(320, 30)), c.top);
        EXPECT_STREQ(colourName(turned.pixel(320, 450)), c.bottom);
        EXPECT_STREQ(colourName(turned.pixel(100, 120)), c.bandLeft);
        EXPECT_STREQ(colourName(turned.pixel(540, 120)), c.bandRight);
        EXPECT_EQ(turned.pixel(40, 240), qRgba(0, 0, 0, 0));
        EXPECT_EQ(turned.pixel(600, 240), qRgba(0, 0, 0, 0));
    }
}

TEST(PhotoGeometry, TheCropKeepsTheCentralBlockAndTheJpegHasItsSize)
{
    struct Case
    {
        QSize turned;
        QSize block;
    };
    const Case cases[] = {
        {{640, 480}, {480, 480}}, {{642, 480}, {482, 480}}, // 481.5 rounds to the even 482
        {{646, 480}, {484, 480}}, // 484.5 to 484
        {{2, 3}, {2, 3}}, // 1.5 to 2
        {{1, 1}, {1, 1}}, // 0.75 to 1
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.turned.width() << "x" << c.turned.height());
        QImage turned(c.turned, QImage::Format_ARGB32);
        turned.fill(Qt::transparent);
        const QImage block = CapturedPhoto::cropBlock(turned);
        EXPECT_EQ(block.size(), c.block);
        EXPECT_FALSE(block.hasAlphaChannel());
        // Transparent black became black.
        EXPECT_EQ(block.pixel(0, 0), qRgb(0, 0, 0));
    }

    // Which block: columns 80..559 of a picture whose columns are told apart by colour.
    QImage turned(640, 480, QImage::Format_ARGB32);
    turned.fill(qRgba(0, 0, 0, 0));
    for (int x = 80; x < 560; ++x)
        for (int y = 0; y < 480; ++y)
            turned.setPixel(x, y,
                            x == 80        ? qRgb(255, 0, 0)
                                : x == 559 ? qRgb(0, 0, 255)
                                           : qRgb(9, 9, 9));
    const QImage block = CapturedPhoto::cropBlock(turned);
    EXPECT_EQ(block.pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(block.pixel(479, 479), qRgb(0, 0, 255));

    const QByteArray jpeg = CapturedPhoto::encodeJpeg(CapturedPhoto::cropBlock(
        PanelCapturePhotoController::RotateImage(PhotoPictures::asymmetric(), 90)));
    ASSERT_TRUE(jpeg.startsWith("\xff\xd8"));
    const QImage decoded = QImage::fromData(jpeg, "JPG");
    EXPECT_EQ(decoded.size(), QSize(480, 480));
    EXPECT_STREQ(colourName(decoded.pixel(240, 20)), "blue");
    EXPECT_STREQ(colourName(decoded.pixel(240, 460)), "red");
    EXPECT_STREQ(colourName(decoded.pixel(20, 240)), "green");
}

TEST(PhotoGeometry, ALargeOrNoisyCameraStillGivesAPhotoSizedForThePhoneLink)
{
    // A 1920 x 1080 camera's block is 1440 x 1080: brought down to 640 on its longer side.
    QImage big(1440, 1080, QImage::Format_RGB888);
    big.fill(QColor(120, 90, 60));
    const QImage bigPhoto = QImage::fromData(CapturedPhoto::encodeJpeg(big), "JPG");
    EXPECT_EQ(bigPhoto.size(), QSize(640, 480));

    // Noise is the worst case for JPEG: at quality 75 it would be several times the budget.
    QImage noise(640, 640, QImage::Format_RGB888);
    QRandomGenerator rng(7);
    for (int y = 0; y < noise.height(); ++y)
        for (int x = 0; x < noise.width(); ++x)
            noise.setPixel(x, y, qRgb(rng.bounded(256), rng.bounded(256), rng.bounded(256)));
    const QByteArray jpeg = CapturedPhoto::encodeJpeg(noise);
    EXPECT_LE(jpeg.size(), CapturedPhoto::kMaxJpegBytes);
    EXPECT_EQ(QImage::fromData(jpeg, "JPG").size(), QSize(640, 640));

    EXPECT_TRUE(CapturedPhoto::encodeJpeg(QImage()).isEmpty());
}

namespace {

// The capture by its definition, with every product and sum forced through memory so that no
// compiler can fuse them: the copy in RGB, the turn pixel by pixel, the block, alpha dropped.
QImage definedBlock(const QImage &frame, int angle)
{
    const QImage copy = frame.convertToFormat(QImage::Format_RGB888);
    const int W = copy.width(), H = copy.height(), hw = W / 2, hh = H / 2;
    const double phi = angle * 0.017453292519943295;
    const double s = std::sin(phi), c = std::cos(phi);
    const int bw = CapturedPhoto::blockWidth(W), bh = H;
    const int x0 = (W - bw) / 2, y0 = (H - bh) / 2;
    QImage out(bw, bh, QImage::Format_RGB888);
    for (int j = 0; j < bh; ++j)
        for (int i = 0; i < bw; ++i) {
            const int dx = x0 + i - hw, dy = y0 + j - hh;
            volatile double cdy = c * dy, sdx = s * dx, sdy = s * dy, cdx = c * dx;
            volatile double a = cdy - sdx, b = sdy + cdx;
            const int sy = int(a + hh), sx = int(b + hw);
            const bool inside = sx >= 0 && sx < W && sy >= 0 && sy < H;
            out.setPixel(i, bh - 1 - j, inside ? copy.pixel(sx, H - 1 - sy) : qRgb(0, 0, 0));
        }
    return out;
}

QImage noise(int w, int h, QImage::Format format, bool translucent)
{
    QImage img(w, h, QImage::Format_ARGB32);
    QRandomGenerator rng(11);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            img.setPixel(x, y,
                         qRgba(rng.bounded(256), rng.bounded(256), rng.bounded(256),
                               translucent ? rng.bounded(256) : 255));
    return img.convertToFormat(format);
}

} // namespace

TEST(PhotoGeometry, TheOnePassBlockIsTheDefinitionBitForBitAtEveryAngleAndFormat)
{
    struct Frame
    {
        const char *what;
        QImage image;
    };
    const Frame frames[] = {
        {"camera RGB32 640x480", noise(640, 480, QImage::Format_RGB32, false)},
        {"premultiplied, translucent, odd size",
         noise(101, 77, QImage::Format_ARGB32_Premultiplied, true)},
        {"ARGB32, translucent", noise(64, 48, QImage::Format_ARGB32, true)},
        {"RGB888, taller than wide", noise(30, 41, QImage::Format_RGB888, false)},
    };
    // 45 degrees is where fused multiply-adds moved pixels; the quarter turns are the camera's.
    for (const int angle : {90, -90, 45, -45, 0, 180}) {
        for (const Frame &f : frames) {
            SCOPED_TRACE(testing::Message() << angle << " degrees, " << f.what);
            const QImage expected = definedBlock(f.image, angle);
            const QImage fast = CapturedPhoto::turnedBlock(f.image, angle);
            ASSERT_EQ(fast.format(), QImage::Format_RGB888);
            EXPECT_TRUE(fast == expected);
            const QImage turned = PanelCapturePhotoController::RotateImage(
                f.image.convertToFormat(QImage::Format_RGB888), angle);
            EXPECT_TRUE(CapturedPhoto::cropBlock(turned) == expected);
        }
    }
    EXPECT_TRUE(CapturedPhoto::turnedBlock(QImage(), 90).isNull());
}
