// SPDX-License-Identifier: MIT
#pragma once

#include <QImage>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QQmlError>
#include <QQuickWindow>

#include <memory>

class QQmlApplicationEngine;
class QQuickItem;
class SceneManager;

// The app's QML engine and root window: import paths, the image provider, the Material style,
// Main.qml bound to a SceneManager. Every QML warning is kept, so the self-test and the UI tests
// can fail on any of them.
class QmlHost : public QObject
{
    Q_OBJECT
public:
    explicit QmlHost(SceneManager *scenes, QObject *parent = nullptr);
    ~QmlHost() override;

    // Loads Main.qml; false (with the reason among warnings()) when no window came of it.
    bool load();

    QQmlApplicationEngine *engine() const { return m_engine.get(); }
    QQuickWindow *window() const { return m_window; }

    QList<QQmlError> warnings() const { return m_warnings; }
    QStringList warningTexts() const;
    void clearWarnings() { m_warnings.clear(); }

    // The first item in the window, depth first, with this objectName (dialogs and scene
    // content included); null when there is none.
    QQuickItem *findItem(const QString &objectName) const;
    QList<QQuickItem *> allItems() const;

    QImage grabScreenshot() const;

    // Loads every registered scene in turn and reports the QML warnings; 0 when there were none.
    // The caller owns the frame loop: frames that run meanwhile start the scenes' controllers.
    int runSelfTest();

    // Style and environment that must be set before the QGuiApplication exists.
    static void prepareApplication();

Q_SIGNALS:
    void warningsAdded();

private:
    SceneManager *m_scenes;
    std::unique_ptr<QQmlApplicationEngine> m_engine;
    QPointer<QQuickWindow> m_window;
    QList<QQmlError> m_warnings;
};
