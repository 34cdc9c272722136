// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <optional>

class RegistrationSong
{
public:
    QString id;
    QString songDescription;

    friend bool operator==(const RegistrationSong &, const RegistrationSong &) = default;
};

// Most recent first.
class RegistrationSongList
{
public:
    QList<RegistrationSong> listOfRegistrationSong;

    static std::optional<RegistrationSongList> FromJSON(QByteArrayView utf8,
                                                        QString *error = nullptr);
    static std::optional<RegistrationSongList> FromJSON(const QString &json,
                                                        QString *error = nullptr);
    QString ToJSON() const;

    friend bool operator==(const RegistrationSongList &, const RegistrationSongList &) = default;
};
