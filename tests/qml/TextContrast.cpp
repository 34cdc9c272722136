// SPDX-License-Identifier: MIT
#include "TextContrast.h"

#include <QColor>
#include <QJSValue>
#include <QQuickItem>
#include <QVariant>

#include <algorithm>
#include <cmath>

using namespace Qt::StringLiterals;

namespace {

double luminance(const QColor &c)
{
    const auto channel
        = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

bool drawn(const QQuickItem *item)
{
    return item->isVisible() && item->opacity() > 0.01 && item->width() > 0 && item->height() > 0;
}

bool hasGradient(const QQuickItem *rect)
{
    // A QJSValue: a Gradient object, or a preset by number or name.
    const auto g = rect->property("gradient").value<QJSValue>();
    return (g.isQObject() && g.toQObject()) || (g.isNumber() && g.toInt() != 0) || g.isString();
}

bool covers(const QQuickItem *item, const QPointF &scenePoint)
{
    return item->contains(item->mapFromScene(scenePoint));
}

enum class Behind { Nothing, Colour, Picture };
struct Found
{
    Behind what = Behind::Nothing;
    QColor colour;
};

// What a rectangle paints of its own: its colour, unless nearly transparent; a gradient is
// judged like a picture.
Found rectanglePaint(const QQuickItem *rect)
{
    if (hasGradient(rect))
        return {Behind::Picture, {}};
    const auto c = rect->property("color").value<QColor>();
    if (c.alphaF() > 0.6)
        return {Behind::Colour, c};
    return {};
}

// The children as they are stacked, bottom first: by z, and among equals in their order.
QList<QQuickItem *> stacked(const QQuickItem *item)
{
    QList<QQuickItem *> children = item->childItems();
    std::stable_sort(children.begin(), children.end(),
                     [](const QQuickItem *a, const QQuickItem *b) { return a->z() < b->z(); });
    return children;
}

// What `item` itself paints at the point, topmost part first.
Found paintedBy(const QQuickItem *item, const QPointF &p)
{
    if (!drawn(item) || (item->clip() && !covers(item, p)))
        return {};
    QList<QQuickItem *> children = stacked(item);
    // Topmost first.
    std::reverse(children.begin(), children.end());
    for (const QQuickItem *child : children) {
        if (const Found f = paintedBy(child, p); f.what != Behind::Nothing)
            return f;
    }
    if (!covers(item, p))
        return {};
    if (item->inherits("QQuickRectangle"))
        return rectanglePaint(item);
    // Shader effects are left out: the style draws a control's shadow with them, well past
    // the control's own bounds.
    if (item->inherits("QQuickImage") || item->inherits("QQuickPaintedItem"))
        return {Behind::Picture, {}};
    return {};
}

// The first thing painted below `text` at its middle: its elder siblings, then its parent's
// own paint, level by level up to `root`.
Found behind(QQuickItem *text, QQuickItem *root, const QPointF &p)
{
    for (QQuickItem *cur = text; cur && cur != root; cur = cur->parentItem()) {
        QQuickItem *parent = cur->parentItem();
        if (!parent)
            break;
        const QList<QQuickItem *> siblings = stacked(parent);
        const qsizetype at = siblings.indexOf(cur);
        for (qsizetype i = at - 1; i >= 0; --i) {
            if (const Found f = paintedBy(siblings.at(i), p); f.what != Behind::Nothing)
                return f;
        }
        if (parent->inherits("QQuickRectangle") && covers(parent, p)) {
            if (const Found f = rectanglePaint(parent); f.what != Behind::Nothing)
                return f;
        }
    }
    return {};
}

QString describe(const QQuickItem *item)
{
    QString name = item->objectName();
    for (const QQuickItem *p = item->parentItem(); name.isEmpty() && p; p = p->parentItem())
        name = p->objectName();
    return name.isEmpty() ? QString::fromLatin1(item->metaObject()->className()) : name;
}

} // namespace

namespace TextContrast {

double contrast(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QStringList unreadable(QQuickItem *root, double minimumRatio)
{
    QStringList found;
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!drawn(item))
            return;
        const QVariant text = item->property("text");
        const QVariant colour = item->property("color");
        // Placeholder texts and the like have their own colour; an empty text shows nothing.
        if (text.isValid() && colour.isValid() && !text.toString().trimmed().isEmpty()
            && colour.value<QColor>().alphaF() > 0.2 && !item->inherits("QQuickRectangle")) {
            const QPointF middle = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
            const Found bg = behind(item, root, middle);
            if (bg.what == Behind::Colour) {
                const double ratio = contrast(colour.value<QColor>(), bg.colour);
                if (ratio < minimumRatio) {
                    found.append(u"%1 \"%2\": %3 on %4 (%5:1)"_s.arg(
                        describe(item), text.toString().left(30), colour.value<QColor>().name(),
                        bg.colour.name(), QString::number(ratio, 'f', 2)));
                    return; // a control's inner label would only say it again
                }
            }
        }
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(root);
    return found;
}

} // namespace TextContrast
