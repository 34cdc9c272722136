// SPDX-License-Identifier: MIT
#pragma once

#include "ActionRouter.h"
#include "SmsSender.h"
#include "SqlStateStore.h"
#include "Storage.h"

#include <QTemporaryDir>

#include <memory>
#include <mutex>
#include <string>

// The action layer over a real SQLite database and the database state store, called without
// sockets and on a clock the test moves, for the limits that count time. One athlete
// (ZQ2001, CPF 529.982.247-25, password "certa") and one academy (CNPJ 11.222.333/0001-81,
// password "certa") are stored.
class InProcessServer
{
public:
    InProcessServer();
    ~InProcessServer();

    qint64 now = 1'700'000'000'000;
    void advanceSeconds(qint64 s) { now += s * 1000; }

    // `query` starts after "?"; `peer` is the client address the limits count.
    std::string call(const std::string &query, const QString &peer = QStringLiteral("192.0.2.1"));
    QString openSession(const QString &peer = QStringLiteral("192.0.2.1"));
    std::string login(const QString &session, const QString &login, const QString &senha,
                      const QString &peer = QStringLiteral("192.0.2.1"),
                      const char *tipo = "TIPO_ATLETA");

    SqlStateStore &state() { return *m_state; }
    QString dbPath() const { return m_dir.filePath(QStringLiteral("db.sqlite")); }

    struct Outbox : SmsSender
    {
        std::mutex mutex;
        QStringList sent; // "NUMBER CODE"
        bool send(const QString &phoneNumber, const QString &code) override;
    } outbox;

private:
    QTemporaryDir m_dir;
    std::unique_ptr<Storage> m_storage;
    std::unique_ptr<SqlStateStore> m_state;
    std::unique_ptr<Services> m_services;
    std::unique_ptr<ActionRouter> m_router;
};
