// SPDX-License-Identifier: MIT
#pragma once

#include "DorvelServerProcess.h"
#include "HttpTestClient.h"

#include <gtest/gtest.h>

#include <memory>

// One seeded server per test suite: starting it (and hashing the demo passwords) is the slow
// part, and the suites do not depend on each other's writes.
class DemoServerFixture : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_server = std::make_unique<DorvelServerProcess>(QStringList{QStringLiteral("--seed"),
                                                                     QStringLiteral("demo"),
                                                                     QStringLiteral("--threads"),
                                                                     QStringLiteral("4")});
        ASSERT_TRUE(s_server->start()) << qPrintable(s_server->errorString());
    }
    static void TearDownTestSuite() { s_server.reset(); }

    HttpTestClient client() const { return HttpTestClient(s_server->port()); }

    static inline std::unique_ptr<DorvelServerProcess> s_server;
};
