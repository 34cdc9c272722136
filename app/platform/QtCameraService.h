// SPDX-License-Identifier: MIT
#pragma once

#include "CameraService.h"

#include <QCameraDevice>
#include <QList>

#include <optional>
#include <utility>

class QMediaDevices;

// The cameras Qt Multimedia finds (GStreamer on Linux, the system's camera API on phones).
class QtCameraService : public CameraService
{
    Q_OBJECT
public:
    explicit QtCameraService(QObject *parent = nullptr);
    ~QtCameraService() override;

    QList<CameraDevice> devices() const override;
    CameraSource *createSource(const QString &name, QObject *parent) override;

    // The video inputs under the names devices() gives them: the system's description, made
    // unique with " (2)", " (3)" for identical cameras.
    static QList<std::pair<QString, QCameraDevice>> namedInputs();
    static std::optional<QCameraDevice> findInput(const QString &name);

private:
    QMediaDevices *m_mediaDevices;
};
