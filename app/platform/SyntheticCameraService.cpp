// SPDX-License-Identifier: MIT
#include "SyntheticCameraService.h"

#include "FrameLoop.h"
#include "PlatformLog.h"

#include <QFileInfo>
#include <QImageReader>
#include <QPainter>

#include <cmath>

using namespace Qt::StringLiterals;

SyntheticCameraService::SyntheticCameraService(QObject *parent)
    : CameraService(parent)
{
}

std::unique_ptr<SyntheticCameraService> SyntheticCameraService::fromArgument(const QString &file,
                                                                             QString *error)
{
    auto service = std::make_unique<SyntheticCameraService>();
    if (file == kPatternArgument) {
        service->addPattern(u"Câmera sintética (padrão de teste)"_s);
        return service;
    }
    QImageReader reader(file);
    const QImage picture = reader.read();
    if (picture.isNull()) {
        if (error)
            *error = u"synthetic camera: cannot read the picture %1: %2"_s.arg(
                file, reader.errorString());
        return nullptr;
    }
    service->addPicture(u"Câmera sintética (%1)"_s.arg(QFileInfo(file).fileName()), picture);
    return service;
}

bool SyntheticCameraService::addPicture(const QString &name, const QImage &picture)
{
    if (picture.isNull())
        return false;
    for (Entry &e : m_entries) {
        if (e.name == name) {
            e.picture = picture;
            return true;
        }
    }
    m_entries.append({name, picture});
    Q_EMIT devicesChanged();
    return true;
}

void SyntheticCameraService::addPattern(const QString &name)
{
    for (Entry &e : m_entries) {
        if (e.name == name) {
            e.picture = QImage();
            return;
        }
    }
    m_entries.append({name, QImage()});
    Q_EMIT devicesChanged();
}

QList<CameraDevice> SyntheticCameraService::devices() const
{
    QList<CameraDevice> list;
    for (const Entry &e : m_entries)
        list.append({e.name});
    return list;
}

const SyntheticCameraService::Entry *SyntheticCameraService::find(const QString &name) const
{
    for (const Entry &e : m_entries) {
        if (e.name == name)
            return &e;
    }
    return nullptr;
}

CameraSource *SyntheticCameraService::createSource(const QString &name, QObject *parent)
{
    const Entry *e = find(name);
    if (!e)
        return nullptr;
    return new SyntheticCameraSource(this, e->name, e->picture, parent);
}

QImage SyntheticCameraService::patternFrame(double seconds)
{
    static const QColor bars[]
        = {Qt::white, Qt::yellow, Qt::cyan, Qt::green, Qt::magenta, Qt::red, Qt::blue, Qt::black};
    const int w = kPatternSize.width();
    const int h = kPatternSize.height();
    QImage img(kPatternSize, QImage::Format_RGB32);
    QPainter p(&img);
    const int n = int(std::size(bars));
    for (int i = 0; i < n; ++i)
        p.fillRect(QRect(i * w / n, 0, (i + 1) * w / n - i * w / n, h * 3 / 4), bars[i]);
    p.fillRect(QRect(0, h * 3 / 4, w, h - h * 3 / 4), QColor(32, 32, 32));
    // One width every four seconds.
    const int block = w / 8;
    const int x = int(std::fmod(std::max(0.0, seconds) * w / 4.0, double(w)));
    p.fillRect(QRect(x, h * 3 / 4, block, h - h * 3 / 4), Qt::white);
    if (x + block > w)
        p.fillRect(QRect(x - w, h * 3 / 4, block, h - h * 3 / 4), Qt::white);
    return img;
}

SyntheticCameraSource::SyntheticCameraSource(SyntheticCameraService *service, const QString &name,
                                             QImage picture, QObject *parent)
    : CameraSource(name, parent)
    , m_service(service)
    , m_picture(std::move(picture))
{
}

void SyntheticCameraSource::play()
{
    if (isPlaying())
        return;
    m_loop = FrameLoop::instance();
    if (!m_loop) {
        // Nothing would ever deliver a frame; say so rather than leave a black preview unexplained.
        qCWarning(lcPlatform) << "synthetic camera: no frame clock, no frames";
        Q_EMIT errorOccurred(u"no frame clock"_s);
        return;
    }
    m_startedAt = m_loop->realTime();
    m_hadFrame = false;
    m_tick = connect(m_loop, &FrameLoop::frameFinished, this, &SyntheticCameraSource::onFrame);
    setPlaying(true);
}

void SyntheticCameraSource::stop()
{
    if (!isPlaying())
        return;
    disconnect(m_tick);
    setPlaying(false);
}

bool SyntheticCameraSource::setDevice(const QString &name)
{
    const SyntheticCameraService::Entry *e = m_service ? m_service->find(name) : nullptr;
    if (!e)
        return false;
    stop();
    m_picture = e->picture;
    setDeviceName(e->name);
    return true;
}

void SyntheticCameraSource::onFrame()
{
    if (!m_loop)
        return;
    const double now = m_loop->realTime();
    // The small slack keeps a 60 Hz clock at every second frame despite rounding.
    if (m_hadFrame && now - m_lastFrameAt + 1e-6 < kFrameInterval)
        return;
    m_hadFrame = true;
    m_lastFrameAt = now;
    publishFrame(m_picture.isNull() ? SyntheticCameraService::patternFrame(now - m_startedAt)
                                    : m_picture,
                 m_rotation);
}
