// SPDX-License-Identifier: MIT
#pragma once

#include "AppTestEnv.h"
#include "DorvelController.h"
#include "LoginInfo.h"
#include "MessageDialog.h"
#include "MessageDialogCreator.h"
#include "PanelController.h"
#include "PanelsController.h"
#include "PlatformRecordStorage.h"
#include "ScriptedHttpServer.h"
#include "TarnServicesAPI.h"
#include "TarnServicesMobileAPI.h"
#include "UserInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

// A panel controller under test among stand-ins for every other panel, a transport aimed at a
// scripted server, and the records' storage over the in-memory stores.
class PanelFixture : public ::testing::Test
{
protected:
    PanelFixture()
    {
        EXPECT_TRUE(server.listen());
        TarnServicesMobileAPI::urlFirstServer = server.baseUrl() + QStringLiteral("/WebKeltService/ServLet");
        TarnServicesAPI::sessionId = QStringLiteral("#sess#1");
        DorvelController::userInfo.reset();
        DorvelController::academiaInfo.reset();
        DorvelController::CreateUserAcademia();
        LoginInfo::loginInfo = LoginInfo();
        for (int i = 0; i < kPanelTypeCount; ++i) {
            stands.push_back(std::make_unique<PanelController>());
            panels.setPanel(PanelType(i), stands.back()->panel());
        }
    }
    ~PanelFixture() override
    {
        qDeleteAll(MessageDialogCreator::openDialogs());
        TarnServicesAPI::sessionId.clear();
    }

    // Puts `ctrl` in place of its panel's stand-in and starts it.
    void install(PanelType type, PanelController *ctrl)
    {
        panels.setPanel(type, ctrl->panel());
        env.loop.advanceFrames(1);
    }

    // Waits for the n-th request and answers it from the queue already set.
    QByteArray waitForRequest(int count = 1)
    {
        EXPECT_TRUE(AppTestEnv::waitUntil([&] { return server.requestCount() >= count; }));
        return server.requestCount() >= count ? server.requests().at(count - 1).target : QByteArray();
    }
    bool waitForDialog()
    {
        return AppTestEnv::waitUntil([] { return !MessageDialogCreator::openDialogs().isEmpty(); });
    }
    QStringList dialogTexts() const
    {
        QStringList texts;
        for (MessageDialog *d : MessageDialogCreator::openDialogs())
            texts.append(AppTestEnv::dialogText(d));
        return texts;
    }
    PanelType current() const { return panels.GetCurrentPanel(); }

    AppTestEnv env;
    PlatformRecordStorage records;
    ScriptedHttpServer server;
    TarnServicesAPI api;
    PanelsController panels;
    std::vector<std::unique_ptr<PanelController>> stands;
};
