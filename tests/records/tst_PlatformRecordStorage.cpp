// SPDX-License-Identifier: MIT
#include "PlatformRecordStorage.h"

#include "AcademiaInfo.h"
#include "LoginInfo.h"
#include "MemorySecureStore.h"
#include "MemorySettingsStore.h"
#include "RegistrationListEventoManager.h"

#include <QCoreApplication>
#include <QDeadlineTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

template<class Pred> bool spinUntil(Pred pred)
{
    QDeadlineTimer deadline(10'000);
    while (!pred() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return pred();
}

} // namespace

TEST(PlatformRecordStorage, LastLoginSurvivesARestartThroughTheSecureStore)
{
    MemorySettingsStore settings;
    QHash<QString, QString> keychain;
    {
        MemorySecureStore secure;
        PlatformRecordStorage storage;
        LoginInfo::loginInfo = {u"123.456.789-09"_s, u"s3nh@"_s, u"TIPO_ATLETA"_s};
        LoginInfo::saveData();
        ASSERT_TRUE(spinUntil([&] { return secure.pendingWrites() == 0; }));
        keychain = secure.backend();
        EXPECT_FALSE(settings.contains(u"LOGIN_DATA_KEY"_s));
    }
    LoginInfo::loginInfo = LoginInfo();

    MemorySecureStore secure;
    for (auto it = keychain.cbegin(); it != keychain.cend(); ++it)
        secure.seed(it.key(), it.value());
    bool loaded = false;
    secure.preload(PlatformRecordStorage::secureKeys(), [&] { loaded = true; });
    ASSERT_TRUE(spinUntil([&] { return loaded; }));
    PlatformRecordStorage storage;
    LoginInfo::loadData();
    EXPECT_EQ(LoginInfo::loginInfo,
              (LoginInfo {u"123.456.789-09"_s, u"s3nh@"_s, u"TIPO_ATLETA"_s}));
    LoginInfo::loginInfo = LoginInfo();
}

TEST(PlatformRecordStorage, AcademyAndListsGoToTheSettingsStore)
{
    MemorySettingsStore settings;
    MemorySecureStore secure;
    PlatformRecordStorage storage;
    AcademiaInfo a;
    a.id = u"3"_s;
    AcademiaInfo::SaveUserData(a);
    EXPECT_EQ(settings.getString(u"ACADEMIA_DATA_KEY"_s), a.ToJSON());
    RegistrationListEventoManager manager;
    manager.UpdateProfileList({u"1"_s, u"Ginásio"_s, u"Rua A"_s});
    RegistrationListEventoManager nextRun;
    EXPECT_EQ(nextRun.registrationEventList, manager.registrationEventList);
}
