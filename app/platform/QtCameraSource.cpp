// SPDX-License-Identifier: MIT
#include "QtCameraSource.h"

#include "PlatformLog.h"
#include "QtCameraService.h"

#include <QCamera>
#include <QMutex>
#include <QMutexLocker>
#include <QVideoFrame>
#include <QVideoSink>

// Shared with the streaming thread, which may still be inside a frame while the source dies:
// it holds its own reference, and finds `receiver` null once the source has gone.
struct QtCameraSource::Mailbox
{
    QMutex mutex;
    QtCameraSource *receiver = nullptr;
    QImage image;
    int rotation = 0;
    bool queued = false;
};

QtCameraSource::QtCameraSource(const QCameraDevice &device, const QString &name, QObject *parent)
    : CameraSource(name, parent)
    , m_camera(new QCamera(device, this))
    , m_sink(new QVideoSink(this))
    , m_mailbox(std::make_shared<Mailbox>())
{
    m_mailbox->receiver = this;
    m_session.setCamera(m_camera);
    m_session.setVideoSink(m_sink);

    connect(m_camera, &QCamera::errorOccurred, this,
            [this](QCamera::Error error, const QString &text) {
                if (error == QCamera::NoError)
                    return;
                qCWarning(lcPlatform) << "camera" << deviceName() << "failed:" << text;
                setPlaying(false);
                Q_EMIT errorOccurred(text);
            });

    std::shared_ptr<Mailbox> box = m_mailbox;
    connect(
        m_sink, &QVideoSink::videoFrameChanged, m_sink,
        [box](const QVideoFrame &frame) {
            if (!frame.isValid())
                return;
            const QImage image = frame.toImage();
            if (image.isNull())
                return;
            QMutexLocker lock(&box->mutex);
            if (!box->receiver)
                return;
            box->image = image;
            box->rotation = int(frame.rotationAngle());
            if (!box->queued) {
                box->queued = true;
                // Posted while the receiver is certainly alive (its destructor needs the lock to
                // clear it); a receiver that dies later takes its posted events with it.
                QMetaObject::invokeMethod(box->receiver, &QtCameraSource::takeFrame,
                                          Qt::QueuedConnection);
            }
        },
        Qt::DirectConnection);
}

QtCameraSource::~QtCameraSource()
{
    {
        QMutexLocker lock(&m_mailbox->mutex);
        m_mailbox->receiver = nullptr;
    }
    m_camera->stop();
    m_session.setVideoSink(nullptr);
}

void QtCameraSource::takeFrame()
{
    QImage image;
    int rotation = 0;
    {
        QMutexLocker lock(&m_mailbox->mutex);
        image = std::exchange(m_mailbox->image, QImage());
        rotation = m_mailbox->rotation;
        m_mailbox->queued = false;
    }
    if (isPlaying())
        publishFrame(image, rotation);
}

void QtCameraSource::play()
{
    if (isPlaying())
        return;
    setPlaying(true);
    m_camera->start();
}

void QtCameraSource::stop()
{
    if (!isPlaying())
        return;
    m_camera->stop();
    setPlaying(false);
}

bool QtCameraSource::setDevice(const QString &name)
{
    const std::optional<QCameraDevice> input = QtCameraService::findInput(name);
    if (!input)
        return false;
    stop();
    m_camera->setCameraDevice(*input);
    setDeviceName(name);
    return true;
}
