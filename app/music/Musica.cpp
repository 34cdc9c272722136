// SPDX-License-Identifier: MIT
#include "Musica.h"

#include "JsonWriter.h"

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
