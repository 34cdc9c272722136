// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

// Common base of the widget models that controllers own. Views never outlive the decision of a
// controller: a controller writes a model, the view follows. The base also lets the QML tests
// tell widget models apart from other children of a controller.
class WidgetModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Widget models are owned by controllers")
    Q_PROPERTY(bool visible READ isVisible WRITE setVisible NOTIFY visibleChanged)
public:
    explicit WidgetModel(QObject *parent = nullptr);

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);

Q_SIGNALS:
    void visibleChanged(bool visible);

private:
    bool m_visible = true;
};
