// SPDX-License-Identifier: MIT
#pragma once

#include "CameraService.h"
#include "CameraSource.h"

#include <QImage>
#include <QPointer>

#include <memory>

class FrameLoop;

// Cameras made of pictures, for tests and demos on machines without a camera: a fixed picture
// (a card's QR code, say) or a moving test pattern. Frames follow the app's frame clock, about 30
// a second, so a test driving the manual clock gets them deterministically.
class SyntheticCameraService : public CameraService
{
    Q_OBJECT
public:
    // The argument of --synthetic-camera that asks for the test pattern instead of a file.
    static inline const QString kPatternArgument = QStringLiteral("pattern");
    static inline const QSize kPatternSize {640, 480};

    // A service with no cameras until some are added.
    explicit SyntheticCameraService(QObject *parent = nullptr);

    // One camera showing the picture in `file`, or the pattern when `file` is "pattern". Null,
    // with the reason in *error, when the file cannot be read as a picture.
    static std::unique_ptr<SyntheticCameraService> fromArgument(const QString &file,
                                                                QString *error = nullptr);

    // A null picture is refused (false); a name already taken replaces that camera's picture.
    bool addPicture(const QString &name, const QImage &picture);
    void addPattern(const QString &name);

    QList<CameraDevice> devices() const override;
    CameraSource *createSource(const QString &name, QObject *parent) override;

    // The pattern as shown `seconds` after the source started playing: colour bars with a bright
    // block that moves across them, so a frozen preview is easy to see.
    static QImage patternFrame(double seconds);

private:
    struct Entry
    {
        QString name;
        QImage picture; // null: the pattern
    };
    const Entry *find(const QString &name) const;

    QList<Entry> m_entries;

    friend class SyntheticCameraSource;
};

class SyntheticCameraSource : public CameraSource
{
    Q_OBJECT
public:
    void play() override;
    void stop() override;
    bool setDevice(const QString &name) override;

    // What the frames report, for testing how the preview turns.
    void setRotationAngle(int degrees) { m_rotation = degrees; }

    static constexpr double kFrameInterval = 1.0 / 30.0;

private:
    friend class SyntheticCameraService;
    SyntheticCameraSource(SyntheticCameraService *service, const QString &name, QImage picture,
                          QObject *parent);
    void onFrame();

    QPointer<SyntheticCameraService> m_service;
    QImage m_picture;
    QPointer<FrameLoop> m_loop;
    QMetaObject::Connection m_tick;
    double m_startedAt = 0.0;
    double m_lastFrameAt = 0.0;
    bool m_hadFrame = false;
    int m_rotation = 0;
};
