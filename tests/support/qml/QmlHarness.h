// SPDX-License-Identifier: MIT
#pragma once

#include "QmlHost.h"

#include <QString>
#include <QStringList>

#include <functional>

class QQuickItem;
class SceneManager;

// The root window as a test sees it: items found by objectName, pressed with real mouse events
// at their centre, typed into with key events, and captured to PNG files in the build tree.
class QmlHarness
{
public:
    explicit QmlHarness(SceneManager *scenes);

    // False, with the QML warnings printed, when Main.qml did not make an exposed window.
    bool load();

    QmlHost &host() { return m_host; }
    QQuickWindow *window() const { return m_host.window(); }

    QQuickItem *item(const QString &objectName) const { return m_host.findItem(objectName); }
    // An item is usable when it is on screen (visible up to the root) and enabled.
    static bool isUsable(const QQuickItem *item);

    // Spins the event loop until pred holds or about five seconds pass.
    static bool waitFor(const std::function<bool()> &pred);

    // False when the item is missing or not usable; nothing is sent then.
    bool click(const QString &objectName);
    bool click(QQuickItem *item);
    // Focuses the field, types `text` key by key and presses Return.
    bool typeInto(const QString &objectName, const QString &text);
    // Types `text` key by key into whatever has the focus. Key events carry the text, so
    // accented letters type as they are.
    void typeKeys(const QString &text);

    // Writes <build>/screenshots/<name>.png and returns its path (empty on failure).
    QString screenshot(const QString &name) const;

    QStringList warnings() const { return m_host.warningTexts(); }

private:
    QmlHost m_host;
};
