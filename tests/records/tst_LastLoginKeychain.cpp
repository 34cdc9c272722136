// SPDX-License-Identifier: MIT
// The last login survives a restart through the real keychain: saved by one "run" of the app's
// record storage, read back by a fresh store in the next.
#include "KeychainSecureStore.h"
#include "LoginInfo.h"
#include "MemorySettingsStore.h"
#include "PlatformRecordStorage.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QTest>
#include <QUuid>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

bool waitUntil(const std::function<bool()> &done, int timeoutMs = 60000)
{
    return QTest::qWaitFor(done, timeoutMs);
}

bool secretServiceReachable()
{
    auto bus = QDBusConnection::sessionBus();
    return bus.isConnected() && bus.interface()
        && waitUntil(
               [&] {
                   return bus.interface()
                       ->isServiceRegistered(u"org.freedesktop.secrets"_s)
                       .value();
               },
               10000);
}

bool preload(SecureStore &store)
{
    bool done = false;
    store.preload(PlatformRecordStorage::secureKeys(), [&] { done = true; });
    return waitUntil([&] { return done; });
}

TEST(LastLoginKeychain, SurvivesARestart)
{
    if (!secretServiceReachable()) {
        if (qEnvironmentVariable("CI") == u"true")
            FAIL() << "no Secret Service on the session bus; run through scripts/with-keyring";
        GTEST_SKIP() << "no Secret Service on the session bus";
    }
    const QString service
        = u"DorvelSystemTest-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
    MemorySettingsStore settings;
    const LoginInfo saved {u"ZQ1001"_s, u"s3nh@ & = ção"_s, u"TIPO_ATLETA"_s};
    {
        KeychainSecureStore secure(service);
        ASSERT_TRUE(preload(secure));
        ASSERT_TRUE(secure.isAvailable());
        PlatformRecordStorage records;
        LoginInfo::loginInfo = saved;
        LoginInfo::saveData();
        ASSERT_TRUE(waitUntil([&] { return secure.pendingWrites() == 0; }));
        // Nothing of the login reaches the plain settings file.
        for (const QString &key : PlatformRecordStorage::secureKeys())
            EXPECT_FALSE(settings.getString(key).contains(saved.senha)) << key.toStdString();
    }
    LoginInfo::loginInfo = {};
    {
        KeychainSecureStore secure(service);
        ASSERT_TRUE(preload(secure));
        PlatformRecordStorage records;
        LoginInfo::loadData();
        EXPECT_EQ(LoginInfo::loginInfo, saved);
        secure.remove(LoginInfo::LOG_DATA_KEY);
        waitUntil([&] { return secure.pendingWrites() == 0; });
    }
}

} // namespace

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QCoreApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
