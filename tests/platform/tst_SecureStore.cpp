// SPDX-License-Identifier: MIT
#include "DebugLog.h"
#include "MemorySecureStore.h"
#include "TestWait.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

const QString kLogin = u"LOGIN_DATA_KEY"_s;
const QString kUser = u"USER_DATA_KEY"_s;
const QString kUnavailable = u"secure storage unavailable: passwords are not kept"_s;

int countLines(const QString &needle)
{
    int n = 0;
    for (const QString &line : DebugLog::capturedLines())
        n += line.contains(needle) ? 1 : 0;
    return n;
}

// Runs preload and waits for its callback; also checks that it came from the event loop.
bool preloadAndWait(SecureStore &store, const QStringList &keys)
{
    int calls = 0;
    store.preload(keys, [&] { ++calls; });
    if (calls != 0) {
        ADD_FAILURE() << "preload called back synchronously";
        return false;
    }
    const bool done = waitUntil([&] { return calls > 0; });
    QCoreApplication::processEvents();
    EXPECT_LE(calls, 1) << "preload called back more than once";
    return done;
}

} // namespace

TEST(SecureStore, PreloadBringsStoredValuesIntoMemory)
{
    MemorySecureStore store;
    store.seed(kLogin, u"{\"login\":\"ana\",\"senha\":\"x\",\"tipo\":\"TIPO_ATLETA\"}"_s);
    EXPECT_EQ(store.value(kLogin), QString());
    ASSERT_TRUE(preloadAndWait(store, {kLogin, kUser}));
    EXPECT_EQ(store.value(kLogin),
              u"{\"login\":\"ana\",\"senha\":\"x\",\"tipo\":\"TIPO_ATLETA\"}"_s);
    EXPECT_FALSE(store.contains(kUser));
    EXPECT_TRUE(store.isAvailable());
    ASSERT_TRUE(preloadAndWait(store, {}));
}

TEST(SecureStore, WritesAreImmediateInMemoryAndLandAsynchronously)
{
    MemorySecureStore store;
    QSignalSpy pending(&store, &SecureStore::pendingWritesChanged);
    store.setValue(kLogin, u"v1"_s);
    EXPECT_EQ(store.value(kLogin), u"v1"_s);
    EXPECT_EQ(store.pendingWrites(), 1);
    EXPECT_FALSE(store.backend().contains(kLogin));
    ASSERT_TRUE(waitUntil([&] { return store.pendingWrites() == 0; }));
    EXPECT_EQ(store.backend().value(kLogin), u"v1"_s);

    store.remove(kLogin);
    EXPECT_FALSE(store.contains(kLogin));
    ASSERT_TRUE(waitUntil([&] { return store.pendingWrites() == 0; }));
    EXPECT_FALSE(store.backend().contains(kLogin));
    EXPECT_EQ(pending.count(), 4); // 1, 0, 1, 0
}

TEST(SecureStore, AWriteDuringPreloadIsNotOverwrittenByTheOlderStoredValue)
{
    MemorySecureStore store;
    store.seed(kLogin, u"old"_s);
    store.seed(kUser, u"kept"_s);
    int done = 0;
    store.preload({kLogin, kUser}, [&] { ++done; });
    store.setValue(kLogin, u"new"_s);
    ASSERT_TRUE(waitUntil([&] { return done == 1 && store.pendingWrites() == 0; }));
    EXPECT_EQ(store.value(kLogin), u"new"_s);
    EXPECT_EQ(store.value(kUser), u"kept"_s);
    EXPECT_EQ(store.backend().value(kLogin), u"new"_s);
}

TEST(SecureStore, NoSecureStorageKeepsValuesForThisRunOnlyAndSaysSoOnce)
{
    DebugLog::clearCaptured();
    MemorySecureStore store;
    store.seed(kLogin, u"from an earlier run"_s);
    store.setBackendAvailable(false);
    ASSERT_TRUE(preloadAndWait(store, {kLogin, kUser}));
    EXPECT_FALSE(store.isAvailable());
    EXPECT_EQ(store.value(kLogin), QString());

    const int writesBefore = store.writeCount();
    store.setValue(kLogin, u"typed now"_s);
    EXPECT_EQ(store.value(kLogin), u"typed now"_s);
    EXPECT_EQ(store.pendingWrites(), 0);
    EXPECT_EQ(store.writeCount(), writesBefore);
    ASSERT_TRUE(preloadAndWait(store, {kLogin}));
    EXPECT_EQ(store.value(kLogin), u"typed now"_s);
    EXPECT_EQ(countLines(kUnavailable), 1);
}

TEST(SecureStore, KnownUnavailableStoreAnswersPreloadWithoutReading)
{
    MemorySecureStore store;
    store.makeUnavailable();
    EXPECT_FALSE(store.isAvailable());
    ASSERT_TRUE(preloadAndWait(store, {kLogin}));
    EXPECT_EQ(store.readCount(), 0);
}

TEST(SecureStore, FailedReadsStillFinishThePreloadWithEmptyValues)
{
    MemorySecureStore store;
    store.seed(kLogin, u"secret"_s);
    store.setFailReads(true);
    ASSERT_TRUE(preloadAndWait(store, {kLogin, kUser}));
    EXPECT_EQ(store.value(kLogin), QString());
    EXPECT_TRUE(store.isAvailable()); // a refused read is not a missing keychain
}

TEST(SecureStore, WriteThatCannotLandIsReported)
{
    MemorySecureStore store;
    QSignalSpy failed(&store, &SecureStore::writeFailed);
    store.setValue(kLogin, u"v"_s);
    store.setBackendAvailable(false); // the keychain went away under a write in flight
    ASSERT_TRUE(waitUntil([&] { return store.pendingWrites() == 0; }));
    ASSERT_EQ(failed.count(), 1);
    EXPECT_EQ(failed.first().first().toString(), kLogin);
    EXPECT_EQ(store.value(kLogin), u"v"_s);
    EXPECT_FALSE(store.isAvailable());
}

TEST(SecureStore, StoreDestroyedBeforeItsPreloadEndsNeverCallsBack)
{
    auto store = std::make_unique<MemorySecureStore>();
    bool called = false;
    store->preload({kLogin}, [&] { called = true; });
    store->setValue(kUser, u"x"_s);
    store.reset();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
}
