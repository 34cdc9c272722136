// SPDX-License-Identifier: MIT
#pragma once

#include "WidgetModel.h"

#include <QColor>
#include <QString>

class TextLabel : public WidgetModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Widget models are owned by controllers")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    // Invalid until a controller sets one; the view then uses the theme's text colour.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool hasColor READ hasColor NOTIFY colorChanged)
public:
    explicit TextLabel(QObject *parent = nullptr);
    TextLabel(const QString &text, QObject *parent);

    QString text() const { return m_text; }
    void setText(const QString &text);

    QColor color() const { return m_color; }
    void setColor(const QColor &color);
    bool hasColor() const { return m_color.isValid(); }

Q_SIGNALS:
    void textChanged(const QString &text);
    void colorChanged(const QColor &color);

private:
    QString m_text;
    QColor m_color;
};
