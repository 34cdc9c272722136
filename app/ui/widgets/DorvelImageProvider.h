// SPDX-License-Identifier: MIT
#pragma once

#include <QQuickImageProvider>

// Serves "image://dorvel/<model id>/<revision>". The revision only defeats QML's pixmap cache;
// the provider always answers with the model's current picture.
class DorvelImageProvider : public QQuickImageProvider
{
public:
    static inline const QString kProviderId = QStringLiteral("dorvel");

    DorvelImageProvider();
    QImage requestImage(const QString &id, QSize *size, const QSize &requestedSize) override;
};
