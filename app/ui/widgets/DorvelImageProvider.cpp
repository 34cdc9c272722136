// SPDX-License-Identifier: MIT
#include "DorvelImageProvider.h"

#include "ImageRegistry.h"
#include "WidgetsLog.h"

using namespace Qt::StringLiterals;

DorvelImageProvider::DorvelImageProvider()
    : QQuickImageProvider(QQuickImageProvider::Image)
{
}

QImage DorvelImageProvider::requestImage(const QString &id, QSize *size, const QSize &requestedSize)
{
    bool ok = false;
    const int modelId = id.section(u'/', 0, 0).toInt(&ok);
    QImage image = ok ? ImageRegistry::instance().image(modelId) : QImage();
    if (image.isNull()) {
        // A model that dropped its picture while the view still asked for it; the view shows
        // nothing rather than an error icon.
        qCDebug(lcWidgets) << "no image for" << id;
        image = QImage(1, 1, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
    }
    if (size)
        *size = image.size();
    if (requestedSize.isValid() && !requestedSize.isEmpty() && requestedSize != image.size())
        image = image.scaled(requestedSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image;
}
