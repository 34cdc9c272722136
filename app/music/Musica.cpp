// SPDX-License-Identifier: MIT
#include "Musica.h"

#include "JsonWriter.h"
#include "ReplyWords.h"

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
    for (const char *word : {ReplyWords::kNotAuthenticated, ReplyWords::kUserIdNotFound,
                             ReplyWords::kHtmlOpen, ReplyWords::kHtmlClose}) {
        if (path.contains(QLatin1String(word)))
            return false;
    }
    return true;
}
