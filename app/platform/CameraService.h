// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QObject>
#include <QString>

class CameraSource;

// One camera as the app names it. Names are unique within one service's list, so a source can be
// bound by name even on a machine with two identical webcams.
struct CameraDevice
{
    QString name;
    bool operator==(const CameraDevice &) const = default;
};

// The device's cameras: the current list, and a live source bound to one of them by name.
// No camera is an empty list, never an error.
class CameraService : public QObject
{
    Q_OBJECT
public:
    ~CameraService() override;

    // The most recently constructed service that is still alive; null when there is none (the
    // app then behaves as on a device without cameras).
    static CameraService *instance();

    virtual QList<CameraDevice> devices() const = 0;
    // A stopped source for the device called `name`, owned by `parent`; null when there is no
    // such device.
    virtual CameraSource *createSource(const QString &name, QObject *parent) = 0;

Q_SIGNALS:
    void devicesChanged();

protected:
    explicit CameraService(QObject *parent = nullptr);
};
