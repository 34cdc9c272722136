// SPDX-License-Identifier: MIT
#pragma once

#include <QStringList>

class QColor;
class QQuickItem;

// Text that cannot be read against what is drawn behind it: white on white, blue on blue. For
// every visible item under `root` that shows a text in a colour (labels, buttons' labels, fields),
// the first opaque rectangle behind its middle (a control's own background, a card, the panel)
// is its background; a picture behind it leaves it unjudged. Returns one line per text whose
// contrast with its background is below `minimumRatio` (WCAG's luminance ratio: 1 for equal
// colours, 21 for black on white).
namespace TextContrast {
QStringList unreadable(QQuickItem *root, double minimumRatio = 1.5);
// WCAG 2's contrast ratio of two colours (their relative luminance), 1 to 21.
double contrast(const QColor &a, const QColor &b);
} // namespace TextContrast
