// SPDX-License-Identifier: MIT
#include "ImageRegistry.h"

#include <QMutexLocker>

ImageRegistry &ImageRegistry::instance()
{
    static ImageRegistry registry;
    return registry;
}

int ImageRegistry::allocateId()
{
    QMutexLocker lock(&m_mutex);
    return m_nextId++;
}

void ImageRegistry::publish(int id, const QImage &image)
{
    QMutexLocker lock(&m_mutex);
    m_images.insert(id, image);
}

void ImageRegistry::remove(int id)
{
    QMutexLocker lock(&m_mutex);
    m_images.remove(id);
}

QImage ImageRegistry::image(int id) const
{
    QMutexLocker lock(&m_mutex);
    return m_images.value(id);
}
