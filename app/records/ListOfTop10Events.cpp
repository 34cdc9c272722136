// SPDX-License-Identifier: MIT
#include "ListOfTop10Events.h"

#include "RecordCodec.h"

#include <boost/describe/class.hpp>

BOOST_DESCRIBE_STRUCT(Top10Evenet, (), (buttonLabel, eventUrl))
BOOST_DESCRIBE_STRUCT(ListOfTop10Events, (), (listOfTop10Events))

std::optional<ListOfTop10Events> ListOfTop10Events::FromJSON(QByteArrayView utf8, QString *error)
{
    return RecordCodec::fromJson<ListOfTop10Events>(utf8, error);
}

std::optional<ListOfTop10Events> ListOfTop10Events::FromJSON(const QString &json, QString *error)
{
    return FromJSON(QByteArrayView(json.toUtf8()), error);
}

QString ListOfTop10Events::ToJSON() const
{
    return QString::fromUtf8(RecordCodec::toJson(*this));
}
