// SPDX-License-Identifier: MIT
#include "Storage.h"

#include "ServerLog.h"
#include "SqlLocation.h"
#include "SqlStorage.h"

#include <QUrl>
#include <QUrlQuery>

#include <sqlite3.h>

using namespace Qt::StringLiterals;

std::optional<SqlStorage::Config> sqlConfigOf(const QString &location, QString *error)
{
    SqlStorage::Config config;
    if (location.startsWith(u"postgresql://"_s) || location.startsWith(u"postgres://"_s)) {
        const QUrl url(location);
        if (!url.isValid()) {
            *error = u"endereço PostgreSQL inválido"_s;
            return std::nullopt;
        }
        config.dialect = SqlSchema::Dialect::Postgres;
        config.host = url.host();
        config.port = url.port(-1);
        config.user = url.userName();
        config.password = url.password();
        config.database = url.path().mid(1);
        // libpq-style options in the query string, e.g. ?sslmode=require
        QStringList opts;
        for (const auto &[k, v] : QUrlQuery(url).queryItems(QUrl::FullyDecoded)) {
            if (k == u"host"_s) // a Unix socket directory
                config.host = v;
            else
                opts << k + u'=' + v;
        }
        config.options = opts.join(u';');
    } else {
        config.database = location;
        // SQLite counts every allocation under one process-wide mutex unless told not to, and
        // every server thread would queue on it. It can only be told before it starts, so this
        // comes before the first connection; Qt's driver shares this library.
        static const bool statisticsOff = sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0) == SQLITE_OK;
        if (!statisticsOff)
            qCWarning(lcServer)
                << "SQLite started before its memory statistics could be turned off";
    }
    return config;
}

std::unique_ptr<Storage> Storage::open(const QString &location, QString *error)
{
    const auto config = sqlConfigOf(location, error);
    if (!config)
        return nullptr;
    auto storage = std::make_unique<SqlStorage>(*config);
    if (!storage->migrate(error))
        return nullptr;
    return storage;
}
