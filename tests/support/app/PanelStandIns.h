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
#include "TarnServicesAPI.h"
#include "UserInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <vector>

inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

// The panel controller under test among stand-ins for every other panel, fresh records and login,
// and the records' storage over the in-memory stores. Whatever a test leaves open (dialogs, the
// session) is gone before the next one starts.
class PanelStandIns : public ::testing::Test
{
protected:
    PanelStandIns()
    {
        DorvelController::userInfo.reset();
        DorvelController::academiaInfo.reset();
        DorvelController::CreateUserAcademia();
        LoginInfo::loginInfo = LoginInfo();
        for (int i = 0; i < kPanelTypeCount; ++i) {
            stands.push_back(std::make_unique<PanelController>());
            panels.setPanel(PanelType(i), stands.back()->panel());
        }
    }
    ~PanelStandIns() override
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
    // The open dialogs' texts, oldest first; the dialogs stay open.
    QStringList dialogTexts() const
    {
        QStringList texts;
        for (MessageDialog *d : MessageDialogCreator::openDialogs())
            texts.append(AppTestEnv::dialogText(d));
        return texts;
    }
    // The open dialogs' texts, which are then closed.
    QStringList takeDialogs()
    {
        QStringList texts = dialogTexts();
        qDeleteAll(MessageDialogCreator::openDialogs());
        return texts;
    }
    PanelType current() const { return panels.GetCurrentPanel(); }

    AppTestEnv env;
    PlatformRecordStorage records;
    PanelsController panels;
    std::vector<std::unique_ptr<PanelController>> stands;
};
