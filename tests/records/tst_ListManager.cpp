// SPDX-License-Identifier: MIT
#include "MemoryRecordStorage.h"

#include "RegistrationListEventoManager.h"
#include "RegistrationListSongManager.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

using Places = QList<RegistrationEventPlace>;

RegistrationEventPlace place(const QString &id, const QString &name, const QString &address)
{
    return {id, name, address};
}

struct PlaceCase
{
    const char *name;
    RegistrationEventPlace update;
    Places expected;
};

const Places start = {place(u"1"_s, u"Ginásio"_s, u"Rua A"_s),
                      place(u"2"_s, u"Clube"_s, u"Rua B"_s), place(u"3"_s, u"Clube"_s, u"Rua B"_s)};

class PlaceUpdate : public testing::TestWithParam<PlaceCase>
{
};

} // namespace

TEST_P(PlaceUpdate, MovesTheFirstMatchToTheFrontAndStores)
{
    MemoryRecordStorage storage;
    RegistrationEventList stored;
    stored.listOfRegistrationEvent = start;
    storage.settings.insert(u"KEY_EVENT_PLACE_LIST"_s, stored.ToJSON());

    RegistrationListEventoManager manager;
    ASSERT_EQ(manager.registrationEventList.listOfRegistrationEvent, start);
    manager.UpdateProfileList(GetParam().update);
    EXPECT_EQ(manager.registrationEventList.listOfRegistrationEvent, GetParam().expected);

    RegistrationListEventoManager nextRun;
    EXPECT_EQ(nextRun.registrationEventList.listOfRegistrationEvent, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, PlaceUpdate,
    testing::Values(
        PlaceCase {"sameNameAndAddressAfterTrimming",
                   place(u"9"_s, u" Clube "_s, u"Rua B\t"_s),
                   {place(u"9"_s, u" Clube "_s, u"Rua B\t"_s), start[0], start[2]}},
        PlaceCase {"sameNameOtherAddress",
                   place(u"9"_s, u"Clube"_s, u"Rua C"_s),
                   {place(u"9"_s, u"Clube"_s, u"Rua C"_s), start[0], start[1], start[2]}},
        PlaceCase {"letterCaseMatters",
                   place(u"9"_s, u"clube"_s, u"Rua B"_s),
                   {place(u"9"_s, u"clube"_s, u"Rua B"_s), start[0], start[1], start[2]}},
        PlaceCase {"alreadyFirst", place(u"1"_s, u"Ginásio"_s, u"Rua A"_s), start}),
    [](const auto &p) { return std::string(p.param.name); });

TEST(ListManager, SongIdsMatchAfterTrimming)
{
    MemoryRecordStorage storage;
    RegistrationListSongManager manager;
    manager.UpdateProfileList({u"10"_s, u"Primeira"_s});
    manager.UpdateProfileList({u"11"_s, u"Segunda"_s});
    manager.UpdateProfileList({u" 10 "_s, u"Primeira de novo"_s});
    const QList<RegistrationSong> expected
        = {{u" 10 "_s, u"Primeira de novo"_s}, {u"11"_s, u"Segunda"_s}};
    EXPECT_EQ(manager.registrationSongList.listOfRegistrationSong, expected);
    EXPECT_EQ(storage.settings.value(u"KEY_SONG_PLACE_LIST"_s),
              uR"({"listOfRegistrationSong":[{"id":" 10 ","songDescription":"Primeira de novo"},)"
              uR"({"id":"11","songDescription":"Segunda"}]})"_s);
    EXPECT_FALSE(storage.settings.contains(u"KEY_EVENT_SONG_LIST"_s));

    RegistrationListSongManager nextRun;
    EXPECT_EQ(nextRun.registrationSongList.listOfRegistrationSong, expected);
}

TEST(ListManager, BlankOrUnreadableStorageKeepsTheListInMemory)
{
    MemoryRecordStorage storage;
    storage.settings.insert(u"KEY_EVENT_PLACE_LIST"_s, u"   \n "_s);
    RegistrationListEventoManager manager;
    EXPECT_TRUE(manager.registrationEventList.listOfRegistrationEvent.isEmpty());

    manager.UpdateProfileList(place(u"1"_s, u"A"_s, u"B"_s));
    for (const QString &bad : {u"  "_s, u"{\"listOfRegistrationEvent\":[{"_s, u"[]"_s}) {
        storage.settings.insert(u"KEY_EVENT_PLACE_LIST"_s, bad);
        manager.RefreshList();
        EXPECT_EQ(manager.registrationEventList.listOfRegistrationEvent.size(), 1)
            << bad.toStdString();
    }
}

TEST(ListManager, ClearListLeavesStorageAndGetInstanceFindsTheCurrentManager)
{
    MemoryRecordStorage storage;
    {
        RegistrationListEventoManager manager;
        EXPECT_EQ(&RegistrationListEventoManager::GetInstance(), &manager);
        manager.UpdateProfileList(place(u"1"_s, u"A"_s, u"B"_s));
        manager.ClearList();
        EXPECT_TRUE(manager.registrationEventList.listOfRegistrationEvent.isEmpty());
        manager.RefreshList();
        EXPECT_EQ(manager.registrationEventList.listOfRegistrationEvent.size(), 1);
    }
    EXPECT_EQ(RegistrationListEventoManager::instance, nullptr);
    // Made on first use, and loaded from storage as it is made.
    EXPECT_EQ(RegistrationListEventoManager::GetInstance()
                  .registrationEventList.listOfRegistrationEvent.size(),
              1);
}
