// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QObject>
#include <QString>

// A live picture from one camera. Frames arrive on the UI thread (frameChanged) while the source
// plays; a stopped source keeps its last frame, so a view can go on showing it.
class CameraSource : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString deviceName READ deviceName NOTIFY deviceChanged)
    Q_PROPERTY(bool playing READ isPlaying NOTIFY playingChanged)
public:
    QString deviceName() const { return m_deviceName; }

    // Playing a playing source, or stopping a stopped one, does nothing.
    virtual void play() = 0;
    virtual void stop() = 0;
    bool isPlaying() const { return m_playing; }

    // Binds the source to another camera of the same service, stopped; false (and the old
    // binding kept) when there is no device of that name.
    virtual bool setDevice(const QString &name) = 0;

    // The latest frame, upright as the camera delivered it; null before the first one.
    QImage currentFrame() const { return m_frame; }
    // Counts frames since the source was made, so a reader can tell a new frame from one it saw.
    quint64 frameNumber() const { return m_frameNumber; }
    // Size of the latest frame in pixels (0 before the first).
    int width() const { return m_frame.width(); }
    int height() const { return m_frame.height(); }
    // Degrees clockwise the picture must be turned to be shown upright (a phone sensor mounted
    // sideways reports 90 or 270).
    int rotationAngle() const { return m_rotationAngle; }

Q_SIGNALS:
    void frameChanged();
    void playingChanged(bool playing);
    void deviceChanged(const QString &name);
    void errorOccurred(const QString &message);

protected:
    explicit CameraSource(const QString &deviceName, QObject *parent = nullptr);

    void publishFrame(const QImage &frame, int rotationAngle);
    void setPlaying(bool playing);
    void setDeviceName(const QString &name);

private:
    QString m_deviceName;
    QImage m_frame;
    quint64 m_frameNumber = 0;
    int m_rotationAngle = 0;
    bool m_playing = false;
};
