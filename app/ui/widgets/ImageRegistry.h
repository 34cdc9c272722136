// SPDX-License-Identifier: MIT
#pragma once

#include <QHash>
#include <QImage>
#include <QMutex>

// The pictures of every live image model, by model id. The image provider may run on a QML
// loader thread, so the models publish copies here (QImage is implicitly shared: a publish costs
// a reference, not a pixel copy) instead of the provider reading a model that the UI thread owns.
class ImageRegistry
{
public:
    static ImageRegistry &instance();

    int allocateId();
    void publish(int id, const QImage &image);
    void remove(int id);
    QImage image(int id) const;

private:
    mutable QMutex m_mutex;
    QHash<int, QImage> m_images;
    int m_nextId = 1;
};
