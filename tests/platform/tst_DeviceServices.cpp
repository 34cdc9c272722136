// SPDX-License-Identifier: MIT
#include "FakeDeviceServices.h"
#include "FakeReachability.h"
#include "QtDeviceServices.h"
#include "QtReachability.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QSignalSpy>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class UrlCatcher : public QObject
{
    Q_OBJECT
public:
    QList<QUrl> urls;
public Q_SLOTS:
    void open(const QUrl &url) { urls.append(url); }
};

} // namespace

TEST(FakeDeviceServices, RecordsWhatWasAsked)
{
    FakeDeviceServices fake;
    DeviceServices *services = DeviceServices::instance();
    ASSERT_EQ(services, &fake);
    services->setKeepScreenOn(true);
    services->setKeepScreenOn(true);
    services->setFullBrightness(true);
    services->openUrl(u"http://a.org/1"_s);
    services->quit();
    EXPECT_TRUE(fake.keepScreenOn);
    EXPECT_EQ(fake.keepScreenOnCalls, 2);
    EXPECT_TRUE(fake.fullBrightness);
    EXPECT_EQ(fake.openedUrls, QStringList {u"http://a.org/1"_s});
    EXPECT_EQ(fake.quitCount, 1);
}

TEST(FakeReachability, ReportsChanges)
{
    FakeReachability fake;
    EXPECT_TRUE(Reachability::instance()->isConnected());
    QSignalSpy changed(&fake, &Reachability::connectedChanged);
    fake.setConnected(false);
    fake.setConnected(false);
    EXPECT_FALSE(fake.isConnected());
    EXPECT_EQ(changed.count(), 1);
}

TEST(QtReachability, UnknownCountsAsConnected)
{
    QtReachability reachability;
    if (!reachability.hasBackend())
        EXPECT_TRUE(reachability.isConnected());
    else
        SUCCEED() << "a network information backend is present; its answer is the device's";
}

TEST(QtDeviceServices, OpensOnlyWebAddressesInTheBrowser)
{
    UrlCatcher catcher;
    for (const QString &scheme : {u"http"_s, u"https"_s, u"file"_s, u"javascript"_s, u"tel"_s})
        QDesktopServices::setUrlHandler(scheme, &catcher, "open");
    QtDeviceServices services;
    EXPECT_TRUE(services.openUrl(u"http://eventos.example/copa 2024?id=7"_s));
    EXPECT_TRUE(services.openUrl(u"https://eventos.example/a"_s));
    EXPECT_FALSE(services.openUrl(u"file:///etc/passwd"_s));
    EXPECT_FALSE(services.openUrl(u"javascript:alert(1)"_s));
    EXPECT_FALSE(services.openUrl(u"tel:123"_s));
    EXPECT_FALSE(services.openUrl(u"http://"_s));
    for (const QString &scheme : {u"http"_s, u"https"_s, u"file"_s, u"javascript"_s, u"tel"_s})
        QDesktopServices::unsetUrlHandler(scheme);

    ASSERT_EQ(catcher.urls.size(), 2);
    EXPECT_EQ(catcher.urls[0].toString(QUrl::FullyEncoded),
              u"http://eventos.example/copa%202024?id=7"_s);
    EXPECT_EQ(catcher.urls[1].toString(), u"https://eventos.example/a"_s);
}

TEST(QtDeviceServices, QuitLeavesTheEventLoopAfterTheCallerReturned)
{
    QtDeviceServices services;
    bool returned = false;
    QTimer::singleShot(0, [&] {
        services.quit();
        returned = true; // still running here: the quit is queued
    });
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(2); });
    watchdog.start(10000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(returned);
}

TEST(QtDeviceServices, KeepScreenOnWithoutAScreensaverIsHarmless)
{
    QtDeviceServices services;
    services.setKeepScreenOn(true);
    services.setKeepScreenOn(false);
    services.setFullBrightness(true);
    EXPECT_FALSE(services.keepScreenOnRequested());
}

#include "tst_DeviceServices.moc"
