// SPDX-License-Identifier: MIT
#pragma once

#include "ImageModel.h"

// A picture made by the app (QR codes, photos) or, later, a live camera feed.
class RawImage : public ImageModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Widget models are owned by controllers")
    // The hook for the camera: a QVideoSink-backed source object. While set, the view is meant to
    // draw it instead of the picture; until the camera view exists, the camera code can also
    // push frames with setImage().
    Q_PROPERTY(QObject *liveSource READ liveSource WRITE setLiveSource NOTIFY liveSourceChanged)
public:
    using ImageModel::ImageModel;

    QObject *liveSource() const { return m_liveSource; }
    void setLiveSource(QObject *source);

Q_SIGNALS:
    void liveSourceChanged(QObject *source);

private:
    QObject *m_liveSource = nullptr;
};
