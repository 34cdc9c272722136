// SPDX-License-Identifier: MIT
#include "QtDeviceServices.h"
#include "TestWait.h"

#include <QDBusConnection>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Stands in for the desktop's screensaver on the private session bus.
class FakeScreenSaver : public QObject
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.ScreenSaver")
public:
    QStringList calls;
public Q_SLOTS:
    uint Inhibit(const QString &app, const QString &reason)
    {
        calls.append(u"Inhibit "_s + app + (reason.isEmpty() ? u" (no reason)"_s : QString()));
        return 77;
    }
    void UnInhibit(uint cookie) { calls.append(u"UnInhibit "_s + QString::number(cookie)); }
};

} // namespace

TEST(ScreenSaverInhibit, HoldsAndReleasesTheScreensaverThroughTheSessionBus)
{
    if (!QDBusConnection::sessionBus().isConnected())
        GTEST_SKIP() << "no session bus; run through scripts/with-keyring";
    // A second connection plays the screensaver so that the call really crosses the bus.
    auto peer = QDBusConnection::connectToBus(QDBusConnection::SessionBus, u"fake-screensaver"_s);
    ASSERT_TRUE(peer.isConnected());
    FakeScreenSaver saver;
    ASSERT_TRUE(peer.registerObject(u"/org/freedesktop/ScreenSaver"_s, &saver,
                                    QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(peer.registerService(u"org.freedesktop.ScreenSaver"_s));

    QCoreApplication::setApplicationName(u"DorvelSystem"_s);
    {
        QtDeviceServices services;
        QSignalSpy answered(&services, &QtDeviceServices::inhibitFinished);
        services.setKeepScreenOn(true);
        services.setKeepScreenOn(true); // still one inhibition
        ASSERT_TRUE(answered.wait(10000));
        EXPECT_TRUE(answered.first().first().toBool());
        EXPECT_TRUE(services.isInhibiting());
        services.setKeepScreenOn(false);
        ASSERT_TRUE(waitUntil([&] { return saver.calls.size() == 2; }));
        EXPECT_EQ(saver.calls, (QStringList {u"Inhibit DorvelSystem"_s, u"UnInhibit 77"_s}));

        // Released while the request is on its way: the cookie that arrives is given back.
        services.setKeepScreenOn(true);
        services.setKeepScreenOn(false);
        ASSERT_TRUE(waitUntil([&] { return saver.calls.size() == 4; }));
        EXPECT_FALSE(services.isInhibiting());

        // Held when the app goes away: released on the way out.
        services.setKeepScreenOn(true);
        ASSERT_TRUE(answered.wait(10000));
    }
    ASSERT_TRUE(waitUntil([&] { return saver.calls.size() == 6; }));
    EXPECT_EQ(saver.calls.last(), u"UnInhibit 77"_s);

    peer.unregisterService(u"org.freedesktop.ScreenSaver"_s);
    QDBusConnection::disconnectFromBus(u"fake-screensaver"_s);
}

#include "tst_ScreenSaverInhibit.moc"
