// SPDX-License-Identifier: MIT
// The app's own transport and session component against the real dorvel-server.
#include "AppTestEnv.h"
#include "DebugLog.h"
#include "DorvelController.h"
#include "DorvelServerProcess.h"
#include "GenericAPI.h"
#include "MessageDialog.h"
#include "MessageDialogCreator.h"
#include "ProtocalCommand.h"
#include "QueryStringParser.h"
#include "ServiceObject.h"
#include "TarnServicesAPI.h"
#include "TarnServicesMobileAPI.h"
#include "UserInfo.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <optional>

using namespace Qt::StringLiterals;

namespace {

TEST(ReferenceServer, HandshakeOpensASessionThatLaterRequestsUse)
{
    DorvelServerProcess server({u"--seed"_s, u"demo"_s});
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    AppTestEnv env;
    env.config.endpoint = server.baseUrl();
    env.registerPlaceholderScenes({u"DorvelSystem"_s});
    env.scenes->loadSceneNow(u"DorvelSystem"_s);
    DebugLog::install();
    DebugLog::clearCaptured();

    auto *service = new ServiceObject;
    env.scenes->addPersistent(service);
    env.pump(1);
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return service->session()->sessionOpened; }));
    ASSERT_FALSE(TarnServicesAPI::sessionId.isEmpty());

    // A protected action with the new session is answered, not sent back to the start.
    QString reply;
    bool expired = false;
    QObject::connect(service->transport(), &TarnServicesAPI::sessionExpired,
                     [&] { expired = true; });
    service->transport()->Get(
        ProtocalCommand::fillTemplate(ProtocalCommand::USER_LOGIN,
                                      {{u"USER_ID"_s, TarnServicesAPI::sessionId},
                                       {u"LOGIN"_s, u"ZQ1001"_s},
                                       {u"SENHA"_s, u"atleta123"_s},
                                       {u"TIPO"_s, u"TIPO_ATLETA"_s},
                                       {u"ESTADO"_s, u"ZQ"_s}}),
        [&](const QString &r) { reply = r; });
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return !reply.isNull() || expired; }));
    EXPECT_FALSE(expired);
    QueryStringParser::Init(reply);
    EXPECT_EQ(QueryStringParser::GetString(u"STATUS"_s), u"SUCCESS");
    EXPECT_FALSE(QueryStringParser::GetString(u"FILIADO"_s).isEmpty());

    // A session the server does not know starts the expired path.
    TarnServicesAPI::sessionId = u"00000000000000000000000000000000"_s;
    service->transport()->Get(
        ProtocalCommand::fillTemplate(ProtocalCommand::USER_LOGIN,
                                      {{u"USER_ID"_s, TarnServicesAPI::sessionId}}),
        [](const QString &) { FAIL() << "callback after an expired session"; });
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return expired; }));

    for (const QString &line : DebugLog::capturedLines())
        EXPECT_FALSE(line.contains(u"atleta123"_s)) << line.toStdString();
}

TEST(ReferenceServer, AnSmsCodeFromTheOutboxConfirmsTheNumber)
{
    QTemporaryDir dir;
    const QString outbox = dir.filePath(u"sms-outbox.txt"_s);
    DorvelServerProcess server({u"--seed"_s, u"demo"_s, u"--sms-outbox"_s, outbox});
    ASSERT_TRUE(server.start()) << server.errorString().toStdString();
    AppTestEnv env;
    env.config.endpoint = server.baseUrl();
    env.registerPlaceholderScenes({u"DorvelSystem"_s});
    env.scenes->loadSceneNow(u"DorvelSystem"_s);
    DebugLog::install();
    DebugLog::clearCaptured();
    auto *service = new ServiceObject;
    env.scenes->addPersistent(service);
    env.pump(1);
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return service->session()->sessionOpened; }));
    // The server sends codes only for a session that has logged in.
    std::optional<QString> login;
    service->transport()->Get(u"?ACTION=USER_LOGIN&USER_ID="_s + TarnServicesAPI::sessionId
                                  + u"&LOGIN=ZQ1003&SENHA=atleta123&TIPO=TIPO_ATLETA&ESTADO=1"_s,
                              [&](const QString &reply) { login = reply; });
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return login.has_value(); }));
    ASSERT_TRUE(login->startsWith(u"STATUS=SUCCESS"_s)) << login->left(100).toStdString();
    // The outbox names a number as the gateway takes it: +55, area code, subscriber.
    auto lastCodeFor = [&](const QString &number) {
        QFile file(outbox);
        if (!file.open(QIODevice::ReadOnly))
            return QString();
        const QStringList lines
            = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
        return lines.isEmpty() || !lines.last().startsWith(number + u' ')
            ? QString()
            : lines.last().section(u' ', -1);
    };

    // Asked through one component, confirmed through the other: the session is the same.
    const QString number = u"(11) 98765-4321"_s;
    std::optional<bool> sent;
    QString reference, error;
    service->generic()->SendSMSConfirmation(number,
                                            [&](bool ok, const QString &code, const QString &e) {
                                                sent = ok;
                                                reference = code;
                                                error = e;
                                            });
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return sent.has_value(); }));
    ASSERT_TRUE(*sent) << error.toStdString();
    const QString code = lastCodeFor(u"+5511987654321"_s);
    ASSERT_EQ(code.size(), 6);
    EXPECT_FALSE(reference.isEmpty());
    std::optional<bool> confirmed;
    const QString wrong = code == u"000000"_s ? u"111111"_s : u"000000"_s;
    service->session()->SendSMSConfirmationCode(number, wrong, [&](bool ok) { confirmed = ok; });
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return confirmed.has_value(); }));
    EXPECT_FALSE(*confirmed);
    confirmed.reset();
    service->session()->SendSMSConfirmationCode(number, code, [&](bool ok) { confirmed = ok; });
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return confirmed.has_value(); }));
    EXPECT_TRUE(*confirmed);

    // The main scene's request for the athlete's number; the server then refuses a second one
    // within its pause, and only that shows a dialog.
    DorvelController::userInfo = std::make_shared<UserInfo>();
    DorvelController::userInfo->foneNumber = u"21 99876 5432"_s;
    DorvelController scene;
    scene.RequestSMSConfirmation();
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return !scene.panelLoading()->isActive(); }));
    EXPECT_TRUE(MessageDialogCreator::openDialogs().isEmpty());
    const QString sceneCode = lastCodeFor(u"+5521998765432"_s);
    EXPECT_EQ(sceneCode.size(), 6);
    scene.RequestSMSConfirmation();
    ASSERT_TRUE(
        AppTestEnv::waitUntil([&] { return !MessageDialogCreator::openDialogs().isEmpty(); }));
    EXPECT_FALSE(scene.panelLoading()->isActive());
    qDeleteAll(MessageDialogCreator::openDialogs());

    for (const QString &line : DebugLog::capturedLines()) {
        EXPECT_FALSE(line.contains(code)) << line.toStdString();
        EXPECT_FALSE(line.contains(sceneCode)) << line.toStdString();
    }
    DorvelController::userInfo.reset();
}

} // namespace
