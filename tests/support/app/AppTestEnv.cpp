// SPDX-License-Identifier: MIT
#include "AppTestEnv.h"

#include "CoreScenes.h"
#include "MessageDialog.h"
#include "MessageDialogCreator.h"
#include "SessionDialogs.h"
#include "TarnServicesAPI.h"
#include "TarnServicesMobileAPI.h"
#include "TextLabel.h"

#include "SpinUntil.h"
#include <QCoreApplication>

#include <QTest>

using namespace Qt::StringLiterals;

AppTestEnv::AppTestEnv()
    : scenes(std::make_unique<SceneManager>())
{
    // The dialogs the app shows for the service object's troubles, as main() has them.
    SessionDialogs::install();
    TarnServicesAPI::sessionId.clear();
    TarnServicesMobileAPI::urlFirstServer.clear();
}

AppTestEnv::~AppTestEnv()
{
    scenes.reset();
    // A dialog opened outside any scene belongs to the application; it must not leak into the
    // next test.
    qDeleteAll(MessageDialogCreator::openDialogs());
}

void AppTestEnv::registerPlaceholderScenes(const QStringList &names)
{
    for (const QString &name : names) {
        scenes->registerScene(name,
                              [name](QObject *parent) { return new Scene(name, QUrl(), parent); });
    }
}

void AppTestEnv::registerCoreScenes()
{
    scenes->registerScene(SplashScene::kName,
                          [](QObject *parent) { return new SplashScene(QUrl(), parent); });
    scenes->registerScene(QRCodeScene::kName,
                          [](QObject *parent) { return new QRCodeScene(QUrl(), parent); });
}

bool AppTestEnv::waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    return spinUntil(done, timeoutMs);
}

void AppTestEnv::pump(int frames)
{
    for (int i = 0; i < frames; ++i) {
        QCoreApplication::processEvents();
        loop.advanceFrames(1);
    }
}

QList<MessageDialog *> AppTestEnv::dialogs()
{
    return MessageDialogCreator::openDialogs();
}

QString AppTestEnv::dialogText(MessageDialog *dialog)
{
    return dialog->textMessage()->text();
}

QString AppTestEnv::dialogTitle(MessageDialog *dialog)
{
    return dialog->textTitle()->text();
}
