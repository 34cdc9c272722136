// SPDX-License-Identifier: MIT
#include "QmlHarness.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QQuickItem>
#include <QTest>

using namespace Qt::StringLiterals;

QmlHarness::QmlHarness(SceneManager *scenes)
    : m_host(scenes)
{
}

bool QmlHarness::load()
{
    if (!m_host.load() || !QTest::qWaitForWindowExposed(m_host.window())) {
        qWarning().noquote() << m_host.warningTexts().join(u'\n');
        return false;
    }
    return true;
}

bool QmlHarness::isUsable(const QQuickItem *item)
{
    return item && item->isVisible() && item->isEnabled() && item->width() > 0
        && item->height() > 0;
}

bool QmlHarness::waitFor(const std::function<bool()> &pred)
{
    QDeadlineTimer deadline(5000);
    while (!pred()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

bool QmlHarness::click(const QString &objectName)
{
    return click(item(objectName));
}

bool QmlHarness::click(QQuickItem *target)
{
    if (!isUsable(target))
        return false;
    QCoreApplication::processEvents();
    const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
    QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    return true;
}

bool QmlHarness::typeInto(const QString &objectName, const QString &text)
{
    QQuickItem *field = item(objectName);
    if (!isUsable(field))
        return false;
    field->forceActiveFocus();
    if (!waitFor([field] { return field->hasActiveFocus(); }))
        return false;
    typeKeys(text);
    QTest::keyClick(window(), Qt::Key_Return);
    return true;
}

void QmlHarness::typeKeys(const QString &text)
{
    for (const QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, window(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

QString QmlHarness::screenshot(const QString &name) const
{
    const QString dir = QString::fromUtf8(DORVEL_SCREENSHOT_DIR);
    if (!QDir().mkpath(dir))
        return {};
    const QString path = dir + u'/' + name + u".png"_s;
    return m_host.grabScreenshot().save(path) ? path : QString();
}
