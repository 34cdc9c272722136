// SPDX-License-Identifier: MIT
#pragma once

#include "DorvelServerProcess.h"

#include <gtest/gtest.h>

#include <memory>

// One dorvel-server shared by the tests of a suite: starting it (and hashing the demo passwords)
// is the slow part. A suite keeps it as `static inline SuiteServer s_server;`, starts it in
// SetUpTestSuite and stops it in TearDownTestSuite.
class SuiteServer
{
public:
    static QStringList demo() { return {QStringLiteral("--seed"), QStringLiteral("demo")}; }

    // Fails the suite's set-up when the server does not come up. `dbPath` as DorvelServerProcess.
    void start(QStringList arguments = demo(), QString dbPath = {})
    {
        m_server = std::make_unique<DorvelServerProcess>(std::move(arguments), std::move(dbPath));
        ASSERT_TRUE(m_server->start()) << qPrintable(m_server->errorString());
    }
    void stop()
    {
        if (m_server)
            m_server->stop();
        m_server.reset();
    }

    explicit operator bool() const { return m_server != nullptr; }
    DorvelServerProcess *operator->() const { return m_server.get(); }
    DorvelServerProcess &operator*() const { return *m_server; }

private:
    std::unique_ptr<DorvelServerProcess> m_server;
};
