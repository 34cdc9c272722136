// SPDX-License-Identifier: MIT
#include "Musica.h"

#include "JsonWriter.h"

using namespace Qt::StringLiterals;

QByteArray Musica::listToJSON(const QList<Musica> &songs)
{
    JsonWriter w(2 + songs.size() * 96);
    w.put('[');
    for (qsizetype i = 0; i < songs.size(); ++i) {
        if (i > 0)
            w.put(',');
        w.put('{');
        w.key("path");
        w.value(songs.at(i).path);
        w.put(',');
        w.key("nome");
        w.value(songs.at(i).nome);
        w.put('}');
    }
    w.put(']');
    return w.take();
}

bool Musica::fitsInReply(const QString &path)
{
    if (path.contains(u'&') || path.contains(u'='))
        return false;
    for (const QString &word :
         {u"USER_NOT_AUTHENTICATE"_s, u"USER_ID_NOT_FOUND"_s, u"<html>"_s, u"</html>"_s}) {
        if (path.contains(word))
            return false;
    }
    return true;
}
