// SPDX-License-Identifier: MIT
#pragma once

#include "WidgetModel.h"

#include <QColor>

// Two-colour gradient painted over a graphic (the belt stripe of the card).
class GradientEffect : public WidgetModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Widget models are owned by controllers")
    Q_PROPERTY(QColor startColor READ startColor WRITE setStartColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor endColor READ endColor WRITE setEndColor NOTIFY colorsChanged)
    Q_PROPERTY(bool horizontal READ isHorizontal WRITE setHorizontal NOTIFY horizontalChanged)
public:
    explicit GradientEffect(QObject *parent = nullptr);

    QColor startColor() const { return m_start; }
    void setStartColor(const QColor &color);
    QColor endColor() const { return m_end; }
    void setEndColor(const QColor &color);

    bool isHorizontal() const { return m_horizontal; }
    void setHorizontal(bool horizontal);

Q_SIGNALS:
    void colorsChanged();
    void horizontalChanged(bool horizontal);

private:
    QColor m_start = Qt::white;
    QColor m_end = Qt::white;
    bool m_horizontal = true;
};
