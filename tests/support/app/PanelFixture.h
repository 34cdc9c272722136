// SPDX-License-Identifier: MIT
#pragma once

#include "PanelStandIns.h"
#include "ScriptedHttpServer.h"
#include "TarnServicesAPI.h"
#include "TarnServicesMobileAPI.h"

// The panels' stand-ins with a transport aimed at a scripted server, on an open session.
class PanelFixture : public PanelStandIns
{
protected:
    PanelFixture()
    {
        EXPECT_TRUE(server.listen());
        TarnServicesMobileAPI::urlFirstServer
            = server.baseUrl() + QStringLiteral("/WebKeltService/ServLet");
        TarnServicesAPI::sessionId = QStringLiteral("#sess#1");
    }

    // Waits for the n-th request and answers it from the queue already set.
    QByteArray waitForRequest(int count = 1)
    {
        EXPECT_TRUE(AppTestEnv::waitUntil([&] { return server.requestCount() >= count; }));
        return server.requestCount() >= count ? server.requests().at(count - 1).target
                                              : QByteArray();
    }

    ScriptedHttpServer server;
    TarnServicesAPI api;
};
