// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

// An event place; the athlete lists reuse it for an athlete's identifier and name.
class RegistrationEventPlace
{
public:
    QString id;
    QString name;
    QString address;

    friend bool operator==(const RegistrationEventPlace &, const RegistrationEventPlace &)
        = default;
};

// Most recent first.
class RegistrationEventList
{
public:
    QList<RegistrationEventPlace> listOfRegistrationEvent;

    static std::optional<RegistrationEventList> FromJSON(QByteArrayView utf8,
                                                         QString *error = nullptr);
    static std::optional<RegistrationEventList> FromJSON(const QString &json,
                                                         QString *error = nullptr);
    QString ToJSON() const;

    friend bool operator==(const RegistrationEventList &, const RegistrationEventList &) = default;
};
