// SPDX-License-Identifier: MIT
#include "MemoryRecordStorage.h"

#include "AcademiaInfo.h"
#include "LoginInfo.h"
#include "UserInfo.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class RecordStorageTest : public testing::Test
{
protected:
    void SetUp() override { LoginInfo::loginInfo = LoginInfo(); }
    void TearDown() override { LoginInfo::loginInfo = LoginInfo(); }

    static void login(const QString &l, const QString &s, const QString &t)
    {
        LoginInfo::loginInfo.login = l;
        LoginInfo::loginInfo.senha = s;
        LoginInfo::loginInfo.tipo = t;
    }

    MemoryRecordStorage storage;
};

} // namespace

TEST_F(RecordStorageTest, LastLoginSurvivesANewRunInTheSecureStoreOnly)
{
    login(u"123.456.789-09"_s, u"pa\"ss"_s, u"TIPO_ATLETA"_s);
    LoginInfo::saveData();
    EXPECT_TRUE(storage.settings.isEmpty());
    EXPECT_EQ(storage.secure.value(u"LOGIN_DATA_KEY"_s),
              uR"({"login":"123.456.789-09","senha":"pa\"ss","tipo":"TIPO_ATLETA"})"_s);

    LoginInfo::loginInfo = LoginInfo();
    LoginInfo::loadData();
    EXPECT_EQ(LoginInfo::loginInfo.login, u"123.456.789-09"_s);
    EXPECT_EQ(LoginInfo::loginInfo.senha, u"pa\"ss"_s);
    EXPECT_EQ(LoginInfo::loginInfo.tipo, u"TIPO_ATLETA"_s);
}

TEST_F(RecordStorageTest, LoadDataReplacesTheRecordEvenWhenNothingUsableIsStored)
{
    for (const QString &stored : {QString(), u"not json"_s, u"[1,2]"_s, u"{\"login\":5}"_s}) {
        if (stored.isNull())
            storage.secure.remove(u"LOGIN_DATA_KEY"_s);
        else
            storage.secure.insert(u"LOGIN_DATA_KEY"_s, stored);
        login(u"old"_s, u"old"_s, u"TIPO_CARTAO"_s);
        LoginInfo::loadData();
        EXPECT_EQ(LoginInfo::loginInfo, LoginInfo()) << stored.toStdString();
    }
}

TEST_F(RecordStorageTest, WithoutSecureStorageThePasswordIsNotKept)
{
    storage.secureOn = false;
    login(u"ana"_s, u"secret"_s, u"TIPO_ACADEMIA"_s);
    LoginInfo::saveData();
    EXPECT_TRUE(storage.secure.isEmpty());
    EXPECT_FALSE(storage.settings.value(u"LOGIN_DATA_KEY"_s).contains(u"secret"_s));

    LoginInfo::loadData();
    EXPECT_EQ(LoginInfo::loginInfo.login, u"ana"_s);
    EXPECT_EQ(LoginInfo::loginInfo.senha, u""_s);
    EXPECT_EQ(LoginInfo::loginInfo.tipo, u"TIPO_ACADEMIA"_s);

    UserInfo u;
    u.senha = u"secret"_s;
    UserInfo::SaveUserData(u);
    EXPECT_FALSE(UserInfo::LoadUserData().contains(u"secret"_s));
    EXPECT_TRUE(UserInfo::LoadUserData().contains(u"\"senha\":\"\""_s));
}

TEST_F(RecordStorageTest, AthleteGoesToTheSecureStoreAcademyToTheSettings)
{
    EXPECT_EQ(UserInfo::LoadUserData(), u""_s);
    EXPECT_EQ(AcademiaInfo::LoadAcademiaData(), u""_s);

    UserInfo u;
    u.id = u"7"_s;
    u.senha = u"x"_s;
    UserInfo::SaveUserData(u);
    AcademiaInfo a;
    a.id = u"3"_s;
    AcademiaInfo::SaveUserData(a);

    EXPECT_EQ(storage.secure.value(u"USER_DATA_KEY"_s), u.ToJSON());
    EXPECT_EQ(storage.settings.value(u"ACADEMIA_DATA_KEY"_s), a.ToJSON());
    EXPECT_FALSE(storage.settings.contains(u"USER_DATA_KEY"_s));
    EXPECT_EQ(UserInfo::UserInfoFromJSON(UserInfo::LoadUserData()), u);
    EXPECT_EQ(AcademiaInfo::AcademiaInfoFromJSON(AcademiaInfo::LoadAcademiaData()), a);
}

TEST(RecordStorageSlot, NoStorageInstalledLosesNothingButTheWrite)
{
    ASSERT_EQ(RecordStorage::instance(), nullptr);
    LoginInfo::loginInfo.login = u"x"_s;
    LoginInfo::saveData();
    LoginInfo::loadData();
    EXPECT_EQ(LoginInfo::loginInfo, LoginInfo());
    {
        MemoryRecordStorage s;
        EXPECT_EQ(RecordStorage::instance(), &s);
    }
    EXPECT_EQ(RecordStorage::instance(), nullptr);
}
