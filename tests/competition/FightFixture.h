// SPDX-License-Identifier: MIT
#pragma once

#include "DialogProbe.h"
#include "FakeAudioService.h"
#include "FrameLoop.h"
#include "MemorySettingsStore.h"
#include "MessageDialog.h"
#include "PanelCompeticaoController.h"
#include "PanelJoyStickFichtController.h"
#include "PanelsController.h"
#include "PlatformRecordStorage.h"

#include <gtest/gtest.h>

// The set-up, the scoreboard and the login panel under one panel controller, on the manual clock.
// Frames are one fixed tick (0.02 s) long, so a count of frames is a count of ticks.
class FightFixture : public ::testing::Test
{
protected:
    static constexpr double kTick = 0.02;

    FightFixture()
    {
        panels.setPanel(PanelType::PanelLogin, login.panel());
        panels.setPanel(PanelType::PanelCompeticao, setup.panel());
        panels.setPanel(PanelType::PanelJoystickFight, board.panel());
        ticks(1); // start() of every controller, before anything is shown
        panels.ShowPanel(PanelType::PanelCompeticao);
    }
    ~FightFixture() override { qDeleteAll(DialogProbe::dialogs()); }

    void ticks(int n) { loop.advanceFrames(n, kTick); }

    // A fight with these numbers and the default point values.
    void startFight(int rounds, int roundSeconds, int intervalSeconds)
    {
        setup.iFTotalRounds()->setText(QString::number(rounds));
        setup.iFDuracaoRound()->setText(QString::number(roundSeconds));
        setup.iFDuracaoIntervalo()->setText(QString::number(intervalSeconds));
        setup.btIniciaLuta()->click();
        ASSERT_EQ(panels.GetCurrentPanel(), PanelType::PanelJoystickFight);
    }

    QStringList openTexts() const
    {
        QStringList texts;
        for (MessageDialog *d : DialogProbe::dialogs())
            texts.append(DialogProbe::dialogText(d));
        return texts;
    }

    // Exactly one dialog is open, with this text and the app's title; press its Ok.
    void pressOk(const QString &text)
    {
        const auto open = DialogProbe::dialogs();
        ASSERT_EQ(open.size(), 1) << openTexts().join(u'|').toStdString();
        EXPECT_EQ(DialogProbe::dialogText(open.first()), text);
        EXPECT_EQ(DialogProbe::dialogTitle(open.first()), QStringLiteral("DorvelSystem"));
        EXPECT_EQ(open.first()->textButtonOk()->text(), QStringLiteral("Ok"));
        open.first()->buttonOk()->click();
    }

    // Exactly one dialog is open and its text starts with `start`; press its Ok.
    void pressOkStartingWith(const QString &start)
    {
        const auto open = DialogProbe::dialogs();
        ASSERT_EQ(open.size(), 1) << openTexts().join(u'|').toStdString();
        EXPECT_TRUE(DialogProbe::dialogText(open.first()).startsWith(start))
            << DialogProbe::dialogText(open.first()).toStdString();
        open.first()->buttonOk()->click();
    }

    QString clock() const { return board.txContadorBotao()->text(); }
    QString round() const { return board.txRound()->text(); }
    QString blue() const { return board.txAzulPlacar()->text(); }
    QString red() const { return board.txVermelhoPlacar()->text(); }

    ManualFrameLoop loop;
    FakeAudioService audio;
    MemorySettingsStore settings;
    PlatformRecordStorage records;
    PanelsController panels;
    PanelController login;
    PanelCompeticaoController setup;
    PanelJoyStickFichtController board;
};
