// SPDX-License-Identifier: MIT
#include "RawImage.h"

#include "CameraSource.h"

void RawImage::setLiveSource(QObject *source)
{
    if (m_liveSource == source)
        return;
    disconnect(m_frames);
    disconnect(m_gone);
    m_liveSource = source;
    if (auto *camera = qobject_cast<CameraSource *>(source)) {
        m_frames = connect(camera, &CameraSource::frameChanged, this, &RawImage::pullFrame);
        pullFrame();
    }
    if (source)
        m_gone = connect(source, &QObject::destroyed, this, [this] { setLiveSource(nullptr); });
    Q_EMIT liveSourceChanged(source);
}

void RawImage::pullFrame()
{
    auto *camera = qobject_cast<CameraSource *>(m_liveSource);
    if (camera && !camera->currentFrame().isNull())
        setImage(camera->currentFrame());
}
