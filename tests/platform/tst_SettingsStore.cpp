// SPDX-License-Identifier: MIT
#include "MemorySettingsStore.h"
#include "QSettingsStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

// Both implementations answer alike, so a test written against the fake holds on the device.
struct StoreKind
{
    const char *name;
    std::function<std::unique_ptr<SettingsStore>(const QString &dir)> make;
};

class SettingsContract : public ::testing::TestWithParam<StoreKind>
{
protected:
    QTemporaryDir dir;
};

} // namespace

TEST_P(SettingsContract, StoresTextsAndIntegers)
{
    auto store = GetParam().make(dir.path());
    EXPECT_FALSE(store->contains(u"USAGE_TERM_KEY"_s));
    EXPECT_EQ(store->getInt(u"USAGE_TERM_KEY"_s, 7), 7);
    EXPECT_EQ(store->getString(u"missing"_s, u"fallback"_s), u"fallback"_s);

    store->setInt(u"USAGE_TERM_KEY"_s, -3);
    store->setString(u"ACADEMIA_DATA_KEY"_s, u"{\"id\":\"9\"}"_s);
    EXPECT_TRUE(store->contains(u"USAGE_TERM_KEY"_s));
    EXPECT_EQ(store->getInt(u"USAGE_TERM_KEY"_s), -3);
    EXPECT_EQ(store->getString(u"ACADEMIA_DATA_KEY"_s), u"{\"id\":\"9\"}"_s);
    // An integer reads as its text; a text that is no number reads as the default.
    EXPECT_EQ(store->getString(u"USAGE_TERM_KEY"_s), u"-3"_s);
    EXPECT_EQ(store->getInt(u"ACADEMIA_DATA_KEY"_s, 5), 5);

    store->remove(u"USAGE_TERM_KEY"_s);
    EXPECT_FALSE(store->contains(u"USAGE_TERM_KEY"_s));
    EXPECT_EQ(store->getInt(u"USAGE_TERM_KEY"_s, 1), 1);
}

INSTANTIATE_TEST_SUITE_P(
    Settings, SettingsContract,
    ::testing::Values(StoreKind {"ini",
                                 [](const QString &d) -> std::unique_ptr<SettingsStore> {
                                     return std::make_unique<QSettingsStore>(d + u"/s.ini"_s);
                                 }},
                      StoreKind {"memory",
                                 [](const QString &) -> std::unique_ptr<SettingsStore> {
                                     return std::make_unique<MemorySettingsStore>();
                                 }}),
    [](const auto &kind) { return std::string(kind.param.name); });

TEST(QSettingsStore, ValuesSurviveARestart)
{
    QTemporaryDir dir;
    const QString path = dir.path() + u"/nested/settings.ini"_s;
    // Texts that an INI file has to quote or escape to keep intact.
    const QStringList tricky = {
        u"[{\"eventName\":\"Copa, 2024\",\"eventUrl\":\"a.org/x?y=1&z=2\"}]"_s,
        u"linha 1\nlinha 2\ttab"_s,
        u"  espaços  e acentuação ção ü 🥋"_s,
        u"a=b;c#d\\e"_s,
        u""_s,
        u"1, 2, 3"_s,
    };
    {
        QSettingsStore store(path);
        for (int i = 0; i < tricky.size(); ++i)
            store.setString(u"k"_s + QString::number(i), tricky[i]);
        store.setInt(u"n"_s, 2147483647);
    }
    ASSERT_TRUE(QFile::exists(path));
    QSettingsStore reopened(path);
    for (int i = 0; i < tricky.size(); ++i)
        EXPECT_EQ(reopened.getString(u"k"_s + QString::number(i)), tricky[i]) << i;
    EXPECT_EQ(reopened.getInt(u"n"_s), 2147483647);
}

TEST(QSettingsStore, DamagedOrUnreadableFileGivesDefaults)
{
    QTemporaryDir dir;
    const QString garbled = dir.path() + u"/garbled.ini"_s;
    {
        QFile f(garbled);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        static const char bytes[] = "[[[\n\xff\xfe\x00=\x01\n=novalue\nn=abc\nlist=a, b\n";
        f.write(bytes, sizeof(bytes) - 1); // the NUL in the middle is part of the damage
    }
    // A directory where the file should be: nothing can be read or written.
    const QString directory = dir.path() + u"/adir"_s;
    ASSERT_TRUE(QDir().mkpath(directory));

    for (const QString &path : {garbled, directory}) {
        QSettingsStore store(path);
        EXPECT_EQ(store.getInt(u"n"_s, 11), 11) << path.toStdString();
        EXPECT_EQ(store.getString(u"USAGE_TERM_KEY"_s, u"d"_s), u"d"_s);
        store.setInt(u"USAGE_TERM_KEY"_s, 1); // must not crash, even where it cannot persist
        EXPECT_EQ(store.getInt(u"USAGE_TERM_KEY"_s), 1);
    }
}

TEST(QSettingsStore, HandEditedListValueReadsAsText)
{
    QTemporaryDir dir;
    const QString path = dir.path() + u"/edited.ini"_s;
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[General]\nendpoint=http://127.0.0.1:8080, extra\ntimeout= 45 \n");
    }
    QSettingsStore store(path);
    EXPECT_EQ(store.getString(u"endpoint"_s), u"http://127.0.0.1:8080, extra"_s);
    EXPECT_EQ(store.getInt(u"timeout"_s), 45);
}
