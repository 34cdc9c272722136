// SPDX-License-Identifier: MIT
#include "QmlHost.h"

#include "DorvelImageProvider.h"
#include "FrameLoop.h"
#include "MaskedTextAccessible.h"
#include "QmlPaths.h"
#include "SceneManager.h"
#include "UiLog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QQmlApplicationEngine>
#include <QQmlExtensionPlugin>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

#include <functional>

using namespace Qt::StringLiterals;

// Static QML modules: importing their plugins here pulls them (and their type registrations and
// resources) into any binary that uses the host.
Q_IMPORT_QML_PLUGIN(Dorvel_UiPlugin)
Q_IMPORT_QML_PLUGIN(DorvelPlugin)

void QmlHost::prepareApplication()
{
    QQuickStyle::setStyle(u"Material"_s);
}

QmlHost::QmlHost(SceneManager *scenes, QObject *parent)
    : QObject(parent)
    , m_scenes(scenes)
    , m_engine(std::make_unique<QQmlApplicationEngine>())
{
    MaskedTextAccessible::install();
    if (QQuickStyle::name().isEmpty())
        QQuickStyle::setStyle(u"Material"_s);
    // Our modules live under qrc:/ (RESOURCE_PREFIX "/"); Qt 6.4 does not search there by itself.
    m_engine->addImportPath(u"qrc:/"_s);
    m_engine->addImageProvider(DorvelImageProvider::kProviderId, new DorvelImageProvider);
    connect(m_engine.get(), &QQmlEngine::warnings, this, [this](const QList<QQmlError> &list) {
        m_warnings.append(list);
        Q_EMIT warningsAdded();
    });
}

QmlHost::~QmlHost()
{
    // The window goes first: its items still read the scene's models while they die.
    delete m_window.data();
    m_engine.reset();
}

bool QmlHost::load()
{
    m_engine->setInitialProperties({{u"sceneManager"_s, QVariant::fromValue(m_scenes)}});
    m_engine->load(QmlPaths::mainUrl());
    const auto roots = m_engine->rootObjects();
    m_window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.constFirst());
    if (!m_window) {
        QQmlError error;
        error.setUrl(QmlPaths::mainUrl());
        error.setDescription(u"Main.qml did not create a window"_s);
        m_warnings.append(error);
        return false;
    }
    return true;
}

QStringList QmlHost::warningTexts() const
{
    QStringList texts;
    for (const auto &w : m_warnings)
        texts.append(w.toString());
    return texts;
}

QList<QQuickItem *> QmlHost::allItems() const
{
    QList<QQuickItem *> items;
    if (!m_window)
        return items;
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        items.append(item);
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(m_window->contentItem());
    return items;
}

QQuickItem *QmlHost::findItem(const QString &objectName) const
{
    for (QQuickItem *item : allItems()) {
        if (item->objectName() == objectName)
            return item;
    }
    return nullptr;
}

QImage QmlHost::grabScreenshot() const
{
    return m_window ? m_window->grabWindow() : QImage();
}

int QmlHost::runSelfTest()
{
    if (!m_window && !load()) {
        qCCritical(lcUi).noquote() << warningTexts().join(u'\n');
        return 1;
    }
    for (const QString &name : m_scenes->sceneNames()) {
        m_scenes->loadSceneNow(name);
        // A few frames, so that controllers start and show their first panels; bounded in case
        // the caller runs no frame loop at all.
        int frames = 0;
        QEventLoop wait;
        QMetaObject::Connection c;
        if (auto *loop = FrameLoop::instance()) {
            c = connect(loop, &FrameLoop::frameFinished, &wait, [&] {
                if (++frames >= 3)
                    wait.quit();
            });
        }
        QTimer::singleShot(500, &wait, &QEventLoop::quit);
        wait.exec();
        disconnect(c);
        qCInfo(lcUi) << "self-test: scene" << name << "loaded," << m_warnings.size() << "warnings";
    }
    for (const QString &text : warningTexts())
        qCCritical(lcUi).noquote() << text;
    return m_warnings.isEmpty() ? 0 : 1;
}
