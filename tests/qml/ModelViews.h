// SPDX-License-Identifier: MIT
#pragma once

#include <QList>
#include <QSet>
#include <QString>

class QObject;
class QQuickItem;
class WidgetModel;

// Which widget models a controller owns and which of them the drawn QML shows, for the checks
// that no model is left without its view.
namespace ModelViews {

// The models `owner` points at through its properties, the models among its descendants, and
// the models its helper behaviours (a field's mask) point at.
QSet<WidgetModel *> modelsOf(QObject *owner);

// The models drawn by `items`: each view's `model`, and the models of a mask handed to a
// masked field, which draws the mask's labels too.
QSet<WidgetModel *> modelsWithAView(const QList<QQuickItem *> &items);

// `root` and the items under it, among `items`.
QList<QQuickItem *> itemsUnder(const QQuickItem *root, const QList<QQuickItem *> &items);

// "Button 'buttonBack' of PanelLoginController", for failure messages.
QString describe(const WidgetModel *model);

} // namespace ModelViews
