// SPDX-License-Identifier: MIT
#include "QtDeviceServices.h"

#include "PlatformLog.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QUrl>

#if defined(Q_OS_LINUX) && !defined(Q_OS_ANDROID)
#define DORVEL_SCREENSAVER_DBUS 1
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#endif

using namespace Qt::StringLiterals;

namespace {
#ifdef DORVEL_SCREENSAVER_DBUS
const QString kService = u"org.freedesktop.ScreenSaver"_s;
const QString kPath = u"/org/freedesktop/ScreenSaver"_s;
const QString kInterface = u"org.freedesktop.ScreenSaver"_s;

QDBusMessage screenSaverCall(const QString &method)
{
    auto msg = QDBusMessage::createMethodCall(kService, kPath, kInterface, method);
    // Talk to a running screensaver only; never start one on our account.
    msg.setAutoStartService(false);
    return msg;
}
#endif
} // namespace

QtDeviceServices::QtDeviceServices(QObject *parent)
    : DeviceServices(parent)
{
    // Suspended is the phone's background; Hidden a desktop window minimised. Inactive only
    // means another window has the focus, and the camera preview should go on then.
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        connect(gui, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState state) {
                    if (state == Qt::ApplicationSuspended || state == Qt::ApplicationHidden)
                        setAppPaused(true);
                    else if (state == Qt::ApplicationActive)
                        setAppPaused(false);
                });
    }
}

QtDeviceServices::~QtDeviceServices()
{
#ifdef DORVEL_SCREENSAVER_DBUS
    if (m_cookie) {
        auto msg = screenSaverCall(u"UnInhibit"_s);
        msg << *m_cookie;
        QDBusConnection::sessionBus().send(msg);
    }
#endif
}

void QtDeviceServices::setKeepScreenOn(bool on)
{
    m_wantScreenOn = on;
    reconcile();
}

void QtDeviceServices::reconcile()
{
#ifdef DORVEL_SCREENSAVER_DBUS
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return;
    if (m_wantScreenOn && !m_cookie && !m_inhibitPending) {
        auto msg = screenSaverCall(u"Inhibit"_s);
        const QString app = QCoreApplication::applicationName().isEmpty()
            ? u"DorvelSystem"_s
            : QCoreApplication::applicationName();
        msg << app << u"Mantendo a tela ligada enquanto o aplicativo está aberto"_s;
        m_inhibitPending = true;
        auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(msg), this);
        connect(watcher, &QDBusPendingCallWatcher::finished, this,
                [this](QDBusPendingCallWatcher *w) {
                    w->deleteLater();
                    m_inhibitPending = false;
                    const QDBusPendingReply<uint> reply = *w;
                    if (reply.isError()) {
                        qCDebug(lcPlatform)
                            << "screensaver inhibit not available:" << reply.error().name();
                        Q_EMIT inhibitFinished(false);
                        return;
                    }
                    m_cookie = reply.value();
                    Q_EMIT inhibitFinished(true);
                    // Released again while the call was on its way.
                    reconcile();
                });
    } else if (!m_wantScreenOn && m_cookie) {
        auto msg = screenSaverCall(u"UnInhibit"_s);
        msg << *m_cookie;
        m_cookie.reset();
        bus.send(msg);
    }
#endif
}

void QtDeviceServices::setFullBrightness(bool /*on*/)
{
}

void QtDeviceServices::quit()
{
    if (auto *app = QCoreApplication::instance())
        QMetaObject::invokeMethod(app, &QCoreApplication::quit, Qt::QueuedConnection);
}

bool QtDeviceServices::openUrl(const QString &url)
{
    const QUrl target(url, QUrl::TolerantMode);
    const QString scheme = target.scheme().toLower();
    if (!target.isValid() || target.host().isEmpty()
        || (scheme != u"http"_s && scheme != u"https"_s)) {
        qCWarning(lcPlatform) << "not opening an address that is not a web page:" << url;
        return false;
    }
    if (!QDesktopServices::openUrl(target)) {
        qCWarning(lcPlatform) << "could not open" << target.toString();
        return false;
    }
    return true;
}
