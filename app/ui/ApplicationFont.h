// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

class QJSEngine;
class QQmlEngine;

// The size of the application's font, which follows the platform's (the phone's font scale, the
// desktop's font), for the theme to scale its type sizes by. The QML tools of this Qt do not
// know Qt.application.font, and it does not follow a change of the application's font.
class ApplicationFont : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // Pixels, from the point size at 96 dpi where the font is set in points.
    Q_PROPERTY(qreal pixelSize READ pixelSize NOTIFY pixelSizeChanged)
public:
    explicit ApplicationFont(QObject *parent = nullptr);

    static ApplicationFont *create(QQmlEngine *, QJSEngine *) { return new ApplicationFont; }

    qreal pixelSize() const;

Q_SIGNALS:
    void pixelSizeChanged();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
