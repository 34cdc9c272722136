// SPDX-License-Identifier: MIT
#pragma once

#include "AcademiaInfo.h"
#include "AppTestEnv.h"
#include "DebugLog.h"
#include "DorvelController.h"
#include "DorvelServerProcess.h"
#include "LoginInfo.h"
#include "MessageDialog.h"
#include "MessageDialogCreator.h"
#include "PanelController.h"
#include "PanelLoadingController.h"
#include "PanelLoginController.h"
#include "PanelsController.h"
#include "PlatformRecordStorage.h"
#include "ScriptedHttpServer.h"
#include "ServiceObject.h"
#include "TarnServicesAPI.h"
#include "TarnServicesMobileAPI.h"
#include "TextLabel.h"
#include "UserInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

// The panel under test among stand-ins for every other panel, with the busy indicator and the
// records' storage over the in-memory stores.
class AcademyPanels : public ::testing::Test
{
protected:
    AcademyPanels()
    {
        DebugLog::install();
        DebugLog::clearCaptured();
        DorvelController::userInfo.reset();
        DorvelController::academiaInfo.reset();
        DorvelController::CreateUserAcademia();
        LoginInfo::loginInfo = LoginInfo();
        for (int i = 0; i < kPanelTypeCount; ++i) {
            stands.push_back(std::make_unique<PanelController>());
            panels.setPanel(PanelType(i), stands.back()->panel());
        }
    }
    ~AcademyPanels() override
    {
        qDeleteAll(MessageDialogCreator::openDialogs());
        TarnServicesAPI::sessionId.clear();
    }

    // Puts `ctrl` in place of its panel's stand-in and starts it (and its masks).
    void install(PanelType type, PanelController *ctrl)
    {
        panels.setPanel(type, ctrl->panel());
        env.loop.advanceFrames(1);
    }
    bool waitForDialog()
    {
        return AppTestEnv::waitUntil([] { return !MessageDialogCreator::openDialogs().isEmpty(); });
    }
    // The open dialogs' texts, which are then closed.
    QStringList takeDialogs()
    {
        QStringList texts;
        for (MessageDialog *d : MessageDialogCreator::openDialogs())
            texts.append(AppTestEnv::dialogText(d));
        qDeleteAll(MessageDialogCreator::openDialogs());
        return texts;
    }
    // Waits for a dialog, then takes them all.
    QStringList awaitDialogs()
    {
        waitForDialog();
        return takeDialogs();
    }
    static QString buttonText(MessageDialog *d) { return d->textButtonOk()->text(); }
    PanelType current() const { return panels.GetCurrentPanel(); }
    bool busy() const { return loading.panelLoading()->isActive(); }
    static UserInfo &athlete() { return *DorvelController::userInfo; }
    static AcademiaInfo &academy() { return *DorvelController::academiaInfo; }

    AppTestEnv env;
    PlatformRecordStorage records;
    PanelsController panels;
    PanelLoadingController loading;
    std::vector<std::unique_ptr<PanelController>> stands;
};

// Against a scripted server, for exact queries and exact failure replies. The academy is the
// record of a login already made.
class ScriptedAcademy : public AcademyPanels
{
protected:
    ScriptedAcademy()
    {
        EXPECT_TRUE(server.listen());
        TarnServicesMobileAPI::urlFirstServer = server.baseUrl() + QStringLiteral("/WebKeltService/ServLet");
        TarnServicesAPI::sessionId = QStringLiteral("#sess#1");
        AcademiaInfo &a = academy();
        a.id = QStringLiteral("3");
        a.nomeFantasia = QStringLiteral("Academia Tigre Dourado");
        a.telefone = QStringLiteral("(11) 3333-1001");
        a.eMail = QStringLiteral("contato@tigre.example");
        a.academiaVinculada = QStringLiteral("Federação");
        a.tipoAcademia = QStringLiteral("Filial");
        a.ultimaAnuidade = QStringLiteral("2025");
        a.cpfCnpjNumero = QStringLiteral("12.345.678/0001-95");
        a.estadoId = QStringLiteral("1");
        a.webSite = QStringLiteral("tigre.example");
        a.latitude = QStringLiteral("-23.5505");
        a.longitude = QStringLiteral("-46.6333");
    }

    // The n-th request's target, once it has arrived.
    QByteArray waitForRequest(int count = 1)
    {
        EXPECT_TRUE(AppTestEnv::waitUntil([&] { return server.requestCount() >= count; }));
        return server.requestCount() >= count ? server.requests().at(count - 1).target : QByteArray();
    }
    // Queues `reply` for the next request.
    void answer(const QString &reply) { server.enqueue(ScriptedHttpServer::Reply::ok(reply.toUtf8())); }

    ScriptedHttpServer server;
    TarnServicesAPI api;
};

// Against the real dorvel-server with its demo data (one server per test suite), logged in as
// the first demo academy through the real login panel.
class LiveAcademy : public AcademyPanels
{
protected:
    static inline const QString kAcademyLogin = QStringLiteral("12.345.678/0001-95");
    static inline const QString kAcademyPassword = QStringLiteral("academia123");

    static void SetUpTestSuite()
    {
        s_server = std::make_unique<DorvelServerProcess>(QStringList{QStringLiteral("--seed"),
                                                                     QStringLiteral("demo")});
        ASSERT_TRUE(s_server->start()) << qPrintable(s_server->errorString());
    }
    static void TearDownTestSuite()
    {
        if (s_server)
            s_server->stop();
        s_server.reset();
    }

    void SetUp() override
    {
        env.config.endpoint = s_server->baseUrl();
        env.registerPlaceholderScenes({QStringLiteral("DorvelSystem")});
        env.scenes->loadSceneNow(QStringLiteral("DorvelSystem"));
        service = new ServiceObject;
        env.scenes->addPersistent(service);
        env.pump(1);
        ASSERT_TRUE(AppTestEnv::waitUntil([&] { return service->session()->sessionOpened; }));
        install(PanelType::PanelLogin, &login);
        panels.ShowPanel(PanelType::PanelLogin);
    }
    void TearDown() override
    {
        for (const QString &line : DebugLog::capturedLines()) {
            EXPECT_FALSE(line.contains(kAcademyPassword)) << line.toStdString();
            EXPECT_FALSE(line.contains(QStringLiteral("atleta123"))) << line.toStdString();
        }
    }

    // The academy login, as typed in the login panel; true once its panel is shown.
    bool logInAsAcademy(const QString &loginText = kAcademyLogin)
    {
        login.ifLogin()->setText(loginText);
        login.ifPassWord()->setText(kAcademyPassword);
        login.onButtonLoginAcademiaClicked();
        return AppTestEnv::waitUntil([&] { return current() == PanelType::PanelAcademia; });
    }
    // Waits until the busy indicator is off after a request.
    bool settle()
    {
        return AppTestEnv::waitUntil([&] { return !busy(); });
    }

    static inline std::unique_ptr<DorvelServerProcess> s_server;
    ServiceObject *service = nullptr;
    PanelLoginController login;
};
