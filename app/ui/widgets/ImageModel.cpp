// SPDX-License-Identifier: MIT
#include "ImageModel.h"

#include "ImageRegistry.h"

using namespace Qt::StringLiterals;

ImageModel::ImageModel(QObject *parent)
    : WidgetModel(parent)
    , m_id(ImageRegistry::instance().allocateId())
{
}

ImageModel::~ImageModel()
{
    ImageRegistry::instance().remove(m_id);
}

void ImageModel::setImage(const QImage &image)
{
    m_image = image;
    ++m_revision;
    if (m_image.isNull())
        ImageRegistry::instance().remove(m_id);
    else
        ImageRegistry::instance().publish(m_id, m_image);
    Q_EMIT sourceChanged();
}

void ImageModel::clear()
{
    setImage(QImage());
}

QUrl ImageModel::source() const
{
    if (m_image.isNull())
        return QUrl();
    return QUrl(u"image://dorvel/%1/%2"_s.arg(m_id).arg(m_revision));
}

void ImageModel::setRotation(double degrees)
{
    if (m_rotation == degrees)
        return;
    m_rotation = degrees;
    Q_EMIT rotationChanged(degrees);
}

void ImageModel::setScale(double scale)
{
    if (m_scale == scale)
        return;
    m_scale = scale;
    Q_EMIT scaleChanged(scale);
}

void ImageModel::setSize(const QSizeF &size)
{
    if (m_size == size)
        return;
    m_size = size;
    Q_EMIT sizeChanged(size);
}
