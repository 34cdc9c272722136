// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One song file found on the device.
struct Musica
{
    QString path; // the file's full path
    QString nome; // the file's name with its extension

    friend bool operator==(const Musica &, const Musica &) = default;

    // The song list as SET_MUSICA_LIST carries it: a compact JSON array of {"path","nome"}
    // objects in list order, as UTF-8.
    static QByteArray listToJSON(const QList<Musica> &songs);

    // Whether `path` can come back unchanged as a reply value (GET_WHAT_TO_DO's MUSICA): not with
    // the reply's "&" and "=", nor with a word the transport reads as an expired session or an
    // html tag it strips (ReplyWords).
    static bool fitsInReply(const QString &path);
};
