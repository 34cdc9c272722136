// SPDX-License-Identifier: MIT
#pragma once

#include "HttpTestClient.h"
#include "SuiteServer.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// One seeded server per test suite: starting it (and hashing the demo passwords) is the slow
// part, and the suites do not depend on each other's writes. With DORVEL_TEST_DB_URL set (a
// PostgreSQL server URL ending in "/"), each suite gets a fresh database there instead of an
// SQLite file.
class DemoServerFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    HttpTestClient client() const { return HttpTestClient(s_server->port()); }
    static QString smsOutboxPath() { return s_dir->filePath(QStringLiteral("sms-outbox.txt")); }

    struct Session
    {
        HttpTestClient client;
        QString id;
        std::string get(const std::string &rest) { return client.get(rest).body; }
        std::string sid() const { return HttpTestClient::enc(id); }
    };
    // A session that has logged in (the login is expected to succeed).
    Session loggedIn(const QString &login, const QString &senha, const char *tipo);
    Session anonymous();

    static inline std::unique_ptr<QTemporaryDir> s_dir;
    static inline SuiteServer s_server;
};
