// SPDX-License-Identifier: MIT
#pragma once

#include "ImageModel.h"

#include <QMetaObject>

// A picture made by the app (QR codes, photos) or a live camera feed.
class RawImage : public ImageModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Widget models are owned by controllers")
    // The camera hook. While a CameraSource is set, each of its frames becomes the picture (the
    // view draws it like any other); clearing the source, or a source that stops, leaves the
    // last frame shown, so a captured still can simply replace it with setImage().
    Q_PROPERTY(QObject *liveSource READ liveSource WRITE setLiveSource NOTIFY liveSourceChanged)
public:
    using ImageModel::ImageModel;

    QObject *liveSource() const { return m_liveSource; }
    void setLiveSource(QObject *source);

Q_SIGNALS:
    void liveSourceChanged(QObject *source);

private:
    void pullFrame();

    QObject *m_liveSource = nullptr;
    QMetaObject::Connection m_frames;
    QMetaObject::Connection m_gone;
};
