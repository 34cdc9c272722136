// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

class Top10Evenet
{
public:
    QString buttonLabel;
    QString eventUrl; // web address without its scheme

    friend bool operator==(const Top10Evenet &, const Top10Evenet &) = default;
};

// In the server's order.
class ListOfTop10Events
{
public:
    QList<Top10Evenet> listOfTop10Events;

    static std::optional<ListOfTop10Events> FromJSON(QByteArrayView utf8, QString *error = nullptr);
    static std::optional<ListOfTop10Events> FromJSON(const QString &json, QString *error = nullptr);
    QString ToJSON() const;

    friend bool operator==(const ListOfTop10Events &, const ListOfTop10Events &) = default;
};
