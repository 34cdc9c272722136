// SPDX-License-Identifier: MIT
#pragma once

#include "WidgetModel.h"

#include <QImage>
#include <QSizeF>
#include <QUrl>

// Shared part of ImageView and RawImage: a picture, and how it is placed. The view reads the
// picture through the "dorvel" image provider at `source`, whose revision part changes with every
// new picture so that QML never shows a cached old one.
class ImageModel : public WidgetModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Widget models are owned by controllers")
    Q_PROPERTY(QUrl source READ source NOTIFY sourceChanged)
    Q_PROPERTY(bool hasImage READ hasImage NOTIFY sourceChanged)
    Q_PROPERTY(QSize imageSize READ imageSize NOTIFY sourceChanged)
    // Degrees, clockwise as shown on screen.
    Q_PROPERTY(double rotation READ rotation WRITE setRotation NOTIFY rotationChanged)
    Q_PROPERTY(double scale READ scale WRITE setScale NOTIFY scaleChanged)
    // Empty means "as the layout gives it".
    Q_PROPERTY(QSizeF size READ size WRITE setSize NOTIFY sizeChanged)
public:
    explicit ImageModel(QObject *parent = nullptr);
    ~ImageModel() override;

    QImage image() const { return m_image; }
    void setImage(const QImage &image);
    void clear();

    int id() const { return m_id; }
    quint64 revision() const { return m_revision; }
    QUrl source() const;
    bool hasImage() const { return !m_image.isNull(); }
    QSize imageSize() const { return m_image.size(); }

    double rotation() const { return m_rotation; }
    void setRotation(double degrees);
    double scale() const { return m_scale; }
    void setScale(double scale);
    QSizeF size() const { return m_size; }
    void setSize(const QSizeF &size);

Q_SIGNALS:
    void sourceChanged();
    void rotationChanged(double degrees);
    void scaleChanged(double scale);
    void sizeChanged(const QSizeF &size);

private:
    QImage m_image;
    int m_id;
    quint64 m_revision = 0;
    double m_rotation = 0.0;
    double m_scale = 1.0;
    QSizeF m_size;
};
