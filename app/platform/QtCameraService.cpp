// SPDX-License-Identifier: MIT
#include "QtCameraService.h"

#include "QtCameraSource.h"

#include <QMediaDevices>

using namespace Qt::StringLiterals;

QtCameraService::QtCameraService(QObject *parent)
    : CameraService(parent)
    , m_mediaDevices(new QMediaDevices(this))
{
    connect(m_mediaDevices, &QMediaDevices::videoInputsChanged, this,
            &CameraService::devicesChanged);
}

QtCameraService::~QtCameraService() = default;

QList<std::pair<QString, QCameraDevice>> QtCameraService::namedInputs()
{
    QList<std::pair<QString, QCameraDevice>> named;
    const QList<QCameraDevice> inputs = QMediaDevices::videoInputs();
    for (const QCameraDevice &input : inputs) {
        const QString base = input.description().isEmpty() ? u"Câmera %1"_s.arg(named.size() + 1)
                                                           : input.description();
        QString name = base;
        for (int n = 2;; ++n) {
            const bool taken = std::any_of(named.cbegin(), named.cend(),
                                           [&name](const auto &e) { return e.first == name; });
            if (!taken)
                break;
            name = u"%1 (%2)"_s.arg(base).arg(n);
        }
        named.append({name, input});
    }
    return named;
}

std::optional<QCameraDevice> QtCameraService::findInput(const QString &name)
{
    for (const auto &[n, input] : namedInputs()) {
        if (n == name)
            return input;
    }
    return std::nullopt;
}

QList<CameraDevice> QtCameraService::devices() const
{
    QList<CameraDevice> list;
    for (const auto &entry : namedInputs())
        list.append({entry.first});
    return list;
}

CameraSource *QtCameraService::createSource(const QString &name, QObject *parent)
{
    const std::optional<QCameraDevice> input = findInput(name);
    if (!input)
        return nullptr;
    return new QtCameraSource(*input, name, parent);
}
