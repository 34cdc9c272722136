// SPDX-License-Identifier: MIT
#include "CameraSource.h"
#include "FrameLoop.h"
#include "QtCameraService.h"
#include "SyntheticCameraService.h"

#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

// A picture with one red corner, so an upside-down or mirrored frame would not compare equal.
QImage markedPicture()
{
    QImage img(320, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter(&img).fillRect(0, 0, 100, 60, Qt::red);
    return img;
}

class SyntheticCamera : public ::testing::Test
{
protected:
    std::unique_ptr<CameraSource> open(SyntheticCameraService &service)
    {
        const QList<CameraDevice> devices = service.devices();
        if (devices.size() != 1)
            return nullptr;
        return std::unique_ptr<CameraSource>(service.createSource(devices.first().name, nullptr));
    }

    ManualFrameLoop loop;
    QTemporaryDir dir;
};

} // namespace

TEST_F(SyntheticCamera, AFileCameraShowsThePictureAtAboutThirtyFramesASecondWhilePlaying)
{
    const QString file = dir.filePath(u"card.png"_s);
    ASSERT_TRUE(markedPicture().save(file));
    QString error;
    const auto service = SyntheticCameraService::fromArgument(file, &error);
    ASSERT_TRUE(service) << error.toStdString();
    EXPECT_TRUE(service->devices().first().name.contains(u"card.png"_s));

    const auto source = open(*service);
    ASSERT_TRUE(source);
    int frames = 0;
    QObject::connect(source.get(), &CameraSource::frameChanged, [&frames] { ++frames; });

    loop.advance(0.5);
    EXPECT_EQ(frames, 0) << "a source delivers nothing before it plays";
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->currentFrame().isNull());

    source->play();
    EXPECT_TRUE(source->isPlaying());
    loop.advance(1.0);
    EXPECT_NEAR(frames, 30, 1);
    EXPECT_EQ(source->frameNumber(), quint64(frames));
    EXPECT_EQ(source->currentFrame().convertToFormat(QImage::Format_RGB32), markedPicture());
    EXPECT_EQ(source->width(), 320);
    EXPECT_EQ(source->height(), 200);

    source->stop();
    const int atStop = frames;
    loop.advance(1.0);
    EXPECT_EQ(frames, atStop);
    EXPECT_FALSE(source->currentFrame().isNull()) << "a stopped source keeps its last frame";

    source->play();
    source->play(); // playing twice is one play
    loop.advance(0.1);
    EXPECT_GT(frames, atStop);
    EXPECT_LE(frames, atStop + 4);
}

TEST_F(SyntheticCamera, ThePatternMovesFromFrameToFrame)
{
    const auto service = SyntheticCameraService::fromArgument(u"pattern"_s);
    ASSERT_TRUE(service);
    const auto source = open(*service);
    ASSERT_TRUE(source);
    source->play();
    loop.advance(0.1);
    const QImage first = source->currentFrame();
    loop.advance(0.5);
    const QImage later = source->currentFrame();
    ASSERT_EQ(first.size(), SyntheticCameraService::kPatternSize);
    EXPECT_EQ(later.size(), first.size());
    EXPECT_NE(first, later);
}

TEST_F(SyntheticCamera, APictureThatCannotBeReadIsAClearFailure)
{
    QFile text(dir.filePath(u"notes.png"_s));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();

    for (const QString &file : {dir.filePath(u"missing.png"_s), text.fileName()}) {
        SCOPED_TRACE(file.toStdString());
        QString error;
        EXPECT_EQ(SyntheticCameraService::fromArgument(file, &error), nullptr);
        EXPECT_TRUE(error.contains(file)) << error.toStdString();
    }
}

TEST_F(SyntheticCamera, DevicesAreBoundByNameAndUnknownNamesAreRefused)
{
    SyntheticCameraService service;
    EXPECT_TRUE(service.devices().isEmpty());
    EXPECT_EQ(service.createSource(u"traseira"_s, nullptr), nullptr);

    EXPECT_FALSE(service.addPicture(u"vazia"_s, QImage()));
    ASSERT_TRUE(service.addPicture(u"traseira"_s, markedPicture()));
    service.addPattern(u"frontal"_s);
    ASSERT_EQ(service.devices(), (QList<CameraDevice> {{u"traseira"_s}, {u"frontal"_s}}));

    std::unique_ptr<CameraSource> source(service.createSource(u"traseira"_s, nullptr));
    ASSERT_TRUE(source);
    source->play();
    EXPECT_FALSE(source->setDevice(u"lateral"_s));
    EXPECT_TRUE(source->isPlaying()) << "a refused rebind leaves the source as it was";
    EXPECT_EQ(source->deviceName(), u"traseira"_s);

    ASSERT_TRUE(source->setDevice(u"frontal"_s));
    EXPECT_FALSE(source->isPlaying());
    source->play();
    loop.advance(0.1);
    EXPECT_EQ(source->deviceName(), u"frontal"_s);
    EXPECT_EQ(source->currentFrame().size(), SyntheticCameraService::kPatternSize);
}

TEST(SyntheticCameraWithoutClock, PlayingReportsAnErrorInsteadOfStayingBlack)
{
    ASSERT_EQ(FrameLoop::instance(), nullptr);
    SyntheticCameraService service;
    service.addPattern(u"frontal"_s);
    std::unique_ptr<CameraSource> source(service.createSource(u"frontal"_s, nullptr));
    QString reported;
    QObject::connect(source.get(), &CameraSource::errorOccurred,
                     [&reported](const QString &m) { reported = m; });
    source->play();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FALSE(reported.isEmpty());
}

// This machine has no camera: the real service must say so with an empty list, not fail.
TEST(QtCamera, WithoutCamerasTheListIsEmptyAndNoSourceIsMade)
{
    QtCameraService service;
    if (!service.devices().isEmpty())
        GTEST_SKIP() << "this machine has a camera";
    EXPECT_EQ(CameraService::instance(), &service);
    EXPECT_EQ(service.createSource(u"Câmera 1"_s, nullptr), nullptr);
    EXPECT_EQ(QtCameraService::findInput(QString()), std::nullopt);
    QtCameraService second; // a second backend user must not trip over the first
    EXPECT_TRUE(second.devices().isEmpty());
}
