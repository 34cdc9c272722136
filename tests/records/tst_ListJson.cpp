// SPDX-License-Identifier: MIT
#include "ListOfTop10Events.h"
#include "RegistrationEventList.h"
#include "RegistrationSongList.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

TEST(ListJson, FormsAreExact)
{
    RegistrationEventList places;
    places.listOfRegistrationEvent = {{u"1"_s, u"Ginásio"_s, u"Rua A, 10"_s}, {u"2"_s, {}, {}}};
    EXPECT_EQ(places.ToJSON(),
              uR"({"listOfRegistrationEvent":[{"id":"1","name":"Ginásio","address":"Rua A, 10"},)"
              uR"({"id":"2","name":"","address":""}]})"_s);
    EXPECT_EQ(RegistrationEventList().ToJSON(), uR"({"listOfRegistrationEvent":[]})"_s);

    RegistrationSongList songs;
    songs.listOfRegistrationSong = {{u"9"_s, u"Hino"_s}};
    EXPECT_EQ(songs.ToJSON(),
              uR"({"listOfRegistrationSong":[{"id":"9","songDescription":"Hino"}]})"_s);

    ListOfTop10Events top;
    top.listOfTop10Events = {{u"Copa"_s, u"example.org/copa"_s}};
    EXPECT_EQ(top.ToJSON(),
              uR"({"listOfTop10Events":[{"buttonLabel":"Copa","eventUrl":"example.org/copa"}]})"_s);
}

TEST(ListJson, ReadsBackInOrder)
{
    RegistrationEventList places;
    for (int i = 0; i < 5; ++i)
        places.listOfRegistrationEvent.append(
            {QString::number(i), u"Local %1"_s.arg(i), u"Endereço %1"_s.arg(i)});
    EXPECT_EQ(RegistrationEventList::FromJSON(places.ToJSON()), places);

    // The menu wraps the DATA array of GET_TOP_10_EVENTS this way.
    const QString data
        = uR"([{"buttonLabel":"A","eventUrl":"a.org"},{"eventUrl":"b.org","x":1}])"_s;
    auto top = ListOfTop10Events::FromJSON(u"{\"listOfTop10Events\":"_s + data + u"}"_s);
    ASSERT_TRUE(top);
    ASSERT_EQ(top->listOfTop10Events.size(), 2);
    EXPECT_EQ(top->listOfTop10Events.at(0), (Top10Evenet {u"A"_s, u"a.org"_s}));
    EXPECT_EQ(top->listOfTop10Events.at(1), (Top10Evenet {u""_s, u"b.org"_s}));
}
