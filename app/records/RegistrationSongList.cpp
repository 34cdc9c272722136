// SPDX-License-Identifier: MIT
#include "RegistrationSongList.h"

#include "RecordCodec.h"

#include <boost/describe/class.hpp>

BOOST_DESCRIBE_STRUCT(RegistrationSong, (), (id, songDescription))
BOOST_DESCRIBE_STRUCT(RegistrationSongList, (), (listOfRegistrationSong))

std::optional<RegistrationSongList> RegistrationSongList::FromJSON(QByteArrayView utf8,
                                                                   QString *error)
{
    return RecordCodec::fromJson<RegistrationSongList>(utf8, error);
}

std::optional<RegistrationSongList> RegistrationSongList::FromJSON(const QString &json,
                                                                   QString *error)
{
    return FromJSON(QByteArrayView(json.toUtf8()), error);
}

QString RegistrationSongList::ToJSON() const
{
    return QString::fromUtf8(RecordCodec::toJson(*this));
}
