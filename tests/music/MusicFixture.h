// SPDX-License-Identifier: MIT
#pragma once

#include "AppTestEnv.h"
#include "FakeAudioService.h"
#include "MessageDialog.h"
#include "MessageDialogCreator.h"
#include "PanelController.h"
#include "PanelLoadingController.h"
#include "PanelsController.h"
#include "ScriptedHttpServer.h"
#include "SongFolders.h"
#include "TarnServicesAPI.h"
#include "TarnServicesMobileAPI.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QNetworkAccessManager>
#include <QTemporaryDir>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

// A music view under test, shown over stand-ins for every panel, with a transport aimed at a
// scripted server, the audio fake and a temporary music folder as the searched one.
class MusicFixture : public ::testing::Test
{
protected:
    MusicFixture()
    {
        EXPECT_TRUE(server.listen());
        EXPECT_TRUE(music.isValid());
        TarnServicesMobileAPI::urlFirstServer
            = server.baseUrl() + QStringLiteral("/WebKeltService/ServLet");
        TarnServicesAPI::sessionId = QStringLiteral("#sess#1");
        env.settings.setString(SongFolders::kSettingKey, music.path());
        SongFolders::forgetUploadedForTests();
        for (int i = 0; i < kPanelTypeCount; ++i) {
            stands.push_back(std::make_unique<PanelController>());
            panels.setPanel(PanelType(i), stands.back()->panel());
        }
        panels.ShowPanel(PanelType::PanelMenuActions);
        QObject::connect(&api, &TarnServicesAPI::attemptStarted, [this] { ++sent; });
        QObject::connect(api.networkAccessManager(), &QNetworkAccessManager::finished,
                         [this] { ++answered; });
    }
    ~MusicFixture() override
    {
        qDeleteAll(MessageDialogCreator::openDialogs());
        TarnServicesAPI::sessionId.clear();
        SongFolders::forgetUploadedForTests();
    }

    // Shows `ctrl` as the view `name` and starts it.
    void showView(const QString &name, PanelController *ctrl)
    {
        panels.setView(name, ctrl->panel());
        panels.ShowView(name);
        env.loop.advanceFrames(1);
    }

    // A file of a few bytes under the music folder; `relative` may hold folders.
    QString song(const QString &relative)
    {
        const QString path = music.filePath(relative);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("ID3");
        return QFileInfo(path).absoluteFilePath();
    }

    // Runs `n` frames of one fixed tick each, with the event loop spun before each.
    void ticks(int n)
    {
        for (int i = 0; i < n; ++i) {
            QCoreApplication::processEvents();
            env.loop.advance(env.loop.fixedDeltaTime(), env.loop.fixedDeltaTime());
        }
    }
    // Waits until every request sent has been answered and its reply handled.
    bool settle()
    {
        const bool ok = AppTestEnv::waitUntil([&] { return answered == sent; });
        QCoreApplication::processEvents();
        return ok;
    }
    bool waitForRequests(int count)
    {
        return AppTestEnv::waitUntil([&] { return server.requestCount() >= count; });
    }
    bool waitForDialog()
    {
        return AppTestEnv::waitUntil([] { return !MessageDialogCreator::openDialogs().isEmpty(); });
    }
    QStringList dialogTexts() const
    {
        QStringList texts;
        for (MessageDialog *d : MessageDialogCreator::openDialogs())
            texts.append(AppTestEnv::dialogText(d) + u'|' + AppTestEnv::dialogTitle(d));
        return texts;
    }
    // Closes every dialog with its own button, which restarts the clock.
    void closeDialogs()
    {
        for (MessageDialog *d : MessageDialogCreator::openDialogs())
            d->Close();
        env.loop.advance(0.2);
    }
    QString target(int i) const { return QString::fromUtf8(server.requests().at(i).target); }
    bool busy() const { return loading.panelLoading()->isActive(); }

    AppTestEnv env;
    FakeAudioService audio;
    QTemporaryDir music;
    ScriptedHttpServer server;
    TarnServicesAPI api;
    PanelsController panels;
    PanelLoadingController loading;
    std::vector<std::unique_ptr<PanelController>> stands;
    int sent = 0;
    int answered = 0;
};
