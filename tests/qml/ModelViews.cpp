// SPDX-License-Identifier: MIT
#include "ModelViews.h"

#include "Behaviour.h"
#include "WidgetModel.h"

#include <QMetaProperty>
#include <QQmlListReference>
#include <QQuickItem>

using namespace Qt::StringLiterals;

namespace ModelViews {

namespace {

void addPropertyModels(const QObject *object, QSet<WidgetModel *> &models)
{
    const QMetaObject *mo = object->metaObject();
    for (int i = 0; i < mo->propertyCount(); ++i) {
        if (auto *m = qobject_cast<WidgetModel *>(mo->property(i).read(object).value<QObject *>()))
            models.insert(m);
    }
}

} // namespace

QSet<WidgetModel *> modelsOf(QObject *owner)
{
    QSet<WidgetModel *> models;
    addPropertyModels(owner, models);
    for (QObject *child : owner->findChildren<QObject *>()) {
        if (auto *m = qobject_cast<WidgetModel *>(child))
            models.insert(m);
        else if (qobject_cast<Behaviour *>(child))
            addPropertyModels(child, models);
    }
    return models;
}

QSet<WidgetModel *> modelsWithAView(const QList<QQuickItem *> &items)
{
    QSet<WidgetModel *> bound;
    for (const QQuickItem *item : items) {
        if (auto *m = qobject_cast<WidgetModel *>(item->property("model").value<QObject *>()))
            bound.insert(m);
        // A view of several models (the busy scrim) lists them.
        if (item->metaObject()->indexOfProperty("models") >= 0) {
            const QQmlListReference models(const_cast<QQuickItem *>(item), "models");
            for (qsizetype i = 0; i < models.count(); ++i) {
                if (auto *m = qobject_cast<WidgetModel *>(models.at(i)))
                    bound.insert(m);
            }
        }
        if (auto *mask = qobject_cast<Behaviour *>(item->property("mask").value<QObject *>()))
            addPropertyModels(mask, bound);
    }
    return bound;
}

QList<QQuickItem *> itemsUnder(const QQuickItem *root, const QList<QQuickItem *> &items)
{
    QList<QQuickItem *> under;
    for (QQuickItem *item : items) {
        if (root && (item == root || root->isAncestorOf(item)))
            under.append(item);
    }
    return under;
}

QString describe(const WidgetModel *model)
{
    const QObject *owner = model->parent();
    return QString::fromLatin1(model->metaObject()->className()) + u" '"_s + model->objectName()
        + u"' of "_s
        + (owner ? QString::fromLatin1(owner->metaObject()->className()) : u"nothing"_s);
}

} // namespace ModelViews
