// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <cstddef>
#include <optional>

struct ServerOptions
{
    QString listenAddress = QStringLiteral("127.0.0.1");
    quint16 port = 8080;
    int threads = 0; // 0: one per core
    QString db = QStringLiteral("dorvel.sqlite");
    QString seed;
    QString tlsCert;
    QString tlsKey;
    QString accessLog;
    QString smsOutbox;
    std::chrono::seconds sessionIdle {30 * 60};
    std::chrono::milliseconds readTimeout {10'000};
    std::chrono::milliseconds idleTimeout {30'000};
    int maxConnections = 10'000;
    // 0: the default, 100 or a quarter of maxConnections when that is smaller.
    int maxConnectionsPerAddress = 0;
    // A balancer on this address passes the client's address in X-Forwarded-For.
    QString trustedProxy;
    int hashThreads = 0; // 0: a quarter of the cores, 2 to 4
    QString sessions = QStringLiteral("db"); // or "memory": one instance only, for comparison
    QString stateKey; // 64 hex digits; empty: the key stored in the database
    std::size_t bodyLimit = std::size_t {8} * 1024 * 1024;
    std::size_t headerLimit = std::size_t {64} * 1024;

    bool tlsEnabled() const { return !tlsCert.isEmpty(); }
    int effectiveThreads() const;
    int effectiveHashThreads() const;
    int effectivePerAddress() const;

    // Parses the command line (arguments()[0] is the program); on failure returns nothing and
    // sets `error` to a line for the operator.
    static std::optional<ServerOptions> parse(const QStringList &arguments, QString *error);
};
