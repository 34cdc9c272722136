// SPDX-License-Identifier: MIT
#pragma once

#include "CameraSource.h"

#include <QCameraDevice>
#include <QMediaCaptureSession>

#include <memory>

class QCamera;
class QVideoFrame;
class QVideoSink;

// One Qt Multimedia camera. The backend hands frames over on its own streaming thread; they are
// turned into QImages right there, so the UI thread never pays for the colour conversion, and
// only the newest waits for the UI thread: a slow frame there drops camera frames instead of
// queueing them.
class QtCameraSource : public CameraSource
{
    Q_OBJECT
public:
    QtCameraSource(const QCameraDevice &device, const QString &name, QObject *parent = nullptr);
    ~QtCameraSource() override;

    void play() override;
    void stop() override;
    bool setDevice(const QString &name) override;

private:
    struct Mailbox;
    void takeFrame();

    QCamera *m_camera;
    QVideoSink *m_sink;
    QMediaCaptureSession m_session;
    std::shared_ptr<Mailbox> m_mailbox;
};
