// SPDX-License-Identifier: MIT
#include "DebugLog.h"
#include "KeychainSecureStore.h"
#include "TestWait.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QSignalSpy>
#include <QUuid>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

bool inCi()
{
    return qEnvironmentVariable("CI") == u"true"_s;
}

// The wrapper script starts the keyring just before this process, so give it time to claim
// its name on the bus.
bool secretServiceReachable()
{
    auto bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface())
        return false;
    return waitUntil(
        [&] { return bus.interface()->isServiceRegistered(u"org.freedesktop.secrets"_s).value(); });
}

bool preloadAndWait(SecureStore &store, const QStringList &keys)
{
    bool done = false;
    store.preload(keys, [&] { done = true; });
    return waitUntil([&] { return done; }, 60000);
}

} // namespace

TEST(KeychainSecureStore, ValueWrittenInOneRunIsReadBackInTheNext)
{
    if (!secretServiceReachable()) {
        if (inCi())
            FAIL() << "no Secret Service on the session bus; run through scripts/with-keyring";
        GTEST_SKIP() << "no Secret Service on the session bus; run through scripts/with-keyring";
    }
    // A service name of its own, so a developer's real keyring is never touched.
    const QString service
        = u"DorvelSystemTest-"_s + QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString key = u"LOGIN_DATA_KEY"_s;
    const QString value
        = u"{\"login\":\"ana\",\"senha\":\"pässwörd \\\" 🥋\",\"tipo\":\"TIPO_ATLETA\"}"_s;

    {
        KeychainSecureStore store(service);
        ASSERT_TRUE(preloadAndWait(store, {key}));
        ASSERT_TRUE(store.isAvailable());
        EXPECT_EQ(store.value(key), QString());
        QSignalSpy failed(&store, &SecureStore::writeFailed);
        store.setValue(key, value);
        ASSERT_TRUE(waitUntil([&] { return store.pendingWrites() == 0; }, 60000));
        EXPECT_EQ(failed.count(), 0);
    }
    {
        KeychainSecureStore store(service);
        ASSERT_TRUE(preloadAndWait(store, {key, u"USER_DATA_KEY"_s}));
        EXPECT_TRUE(store.isAvailable());
        EXPECT_EQ(store.value(key), value);
        EXPECT_FALSE(store.contains(u"USER_DATA_KEY"_s));
        store.remove(key);
        ASSERT_TRUE(waitUntil([&] { return store.pendingWrites() == 0; }, 60000));
    }
    KeychainSecureStore store(service);
    ASSERT_TRUE(preloadAndWait(store, {key}));
    EXPECT_FALSE(store.contains(key));
}

TEST(NoSecretService, StoreGivesUpAndKeepsValuesInMemoryOnly)
{
    if (qEnvironmentVariable("DORVEL_EXPECT_NO_BUS") != u"1"_s)
        GTEST_SKIP() << "only meaningful without a session bus";
    DebugLog::clearCaptured();
    KeychainSecureStore store;
    ASSERT_TRUE(preloadAndWait(store, {u"LOGIN_DATA_KEY"_s}));
    EXPECT_FALSE(store.isAvailable());
    store.setValue(u"LOGIN_DATA_KEY"_s, u"typed"_s);
    EXPECT_EQ(store.value(u"LOGIN_DATA_KEY"_s), u"typed"_s);
    EXPECT_EQ(store.pendingWrites(), 0);
    EXPECT_TRUE(DebugLog::capturedLines().join(u'\n').contains(
        u"secure storage unavailable: passwords are not kept"_s));
}
