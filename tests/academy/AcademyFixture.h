// SPDX-License-Identifier: MIT
#pragma once

#include "AcademiaInfo.h"
#include "DebugLog.h"
#include "PanelLoadingController.h"
#include "PanelLoginController.h"
#include "PanelStandIns.h"
#include "ScriptedHttpServer.h"
#include "ServiceObject.h"
#include "SuiteServer.h"
#include "TarnServicesMobileAPI.h"
#include "TextLabel.h"

#include <memory>

// The panels' stand-ins with the busy indicator, and the debug log captured.
class AcademyPanels : public PanelStandIns
{
protected:
    AcademyPanels()
    {
        DebugLog::install();
        DebugLog::clearCaptured();
    }

    // Waits for a dialog, then takes them all.
    QStringList awaitDialogs()
    {
        waitForDialog();
        return takeDialogs();
    }
    static QString buttonText(MessageDialog *d) { return d->textButtonOk()->text(); }
    bool busy() const { return loading.panelLoading()->isActive(); }
    static UserInfo &athlete() { return *DorvelController::userInfo; }
    static AcademiaInfo &academy() { return *DorvelController::academiaInfo; }

    PanelLoadingController loading;
};

// Against a scripted server, for exact queries and exact failure replies. The academy is the
// record of a login already made.
class ScriptedAcademy : public AcademyPanels
{
protected:
    ScriptedAcademy()
    {
        EXPECT_TRUE(server.listen());
        TarnServicesMobileAPI::urlFirstServer
            = server.baseUrl() + QStringLiteral("/WebKeltService/ServLet");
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
        return server.requestCount() >= count ? server.requests().at(count - 1).target
                                              : QByteArray();
    }
    // Queues `reply` for the next request.
    void answer(const QString &reply)
    {
        server.enqueue(ScriptedHttpServer::Reply::ok(reply.toUtf8()));
    }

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

    static void SetUpTestSuite() { s_server.start(); }
    static void TearDownTestSuite() { s_server.stop(); }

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

    static inline SuiteServer s_server;
    ServiceObject *service = nullptr;
    PanelLoginController login;
};
