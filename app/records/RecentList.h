// SPDX-License-Identifier: MIT
#pragma once

#include "RecordStorage.h"

#include <QList>
#include <QLoggingCategory>
#include <QString>

#include <utility>

// What the stored lists (most recent first, kept whole under one key) share: reading the stored
// list back, and putting an entry at the front.
namespace RecentList {

// `list` takes the list stored under `key`. Nothing stored (or blank text) leaves it as it is,
// and so does a text that does not read: `unreadable` and the reason go to the log in
// `category`, and the list in memory stays rather than an empty one.
template<typename List>
void load(const QString &key, List &list, const QLoggingCategory &category, const char *unreadable)
{
    const QString stored = RecordStorage::loadRecord(key);
    if (stored.trimmed().isEmpty())
        return;
    QString error;
    if (auto read = List::FromJSON(stored, &error))
        list = std::move(*read);
    else
        qCWarning(category) << unreadable << error;
}

// `entry` at the front, in place of the first entry `same` matches when there is one.
template<typename Entry, typename Same>
void putFirst(QList<Entry> &entries, const Entry &entry, Same same)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (same(entries.at(i))) {
            entries.removeAt(i);
            break;
        }
    }
    entries.prepend(entry);
}

} // namespace RecentList
