// SPDX-License-Identifier: MIT
#include "RegistrationEventList.h"

#include "RecordCodec.h"

#include <boost/describe/class.hpp>

BOOST_DESCRIBE_STRUCT(RegistrationEventPlace, (), (id, name, address))
BOOST_DESCRIBE_STRUCT(RegistrationEventList, (), (listOfRegistrationEvent))

std::optional<RegistrationEventList> RegistrationEventList::FromJSON(QByteArrayView utf8,
                                                                     QString *error)
{
    return RecordCodec::fromJson<RegistrationEventList>(utf8, error);
}

std::optional<RegistrationEventList> RegistrationEventList::FromJSON(const QString &json,
                                                                     QString *error)
{
    return FromJSON(QByteArrayView(json.toUtf8()), error);
}

QString RegistrationEventList::ToJSON() const
{
    return QString::fromUtf8(RecordCodec::toJson(*this));
}
