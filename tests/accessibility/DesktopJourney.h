// SPDX-License-Identifier: MIT
#pragma once

#include "AppJourney.h"
#include "DorvelScene.h"
#include "PanelType.h"
#include "PanelsController.h"

#include <QGuiApplication>

// A journey on a real X display, as a first run meets the app (the usage terms not accepted
// yet): the accessibility bridge, the keys of an active window and screenshots need one. On any
// other platform (a plain ctest run outside xvfb-run) every test skips.
class DesktopJourney : public AppJourney
{
protected:
    DesktopJourney()
        : AppJourney({.usageTermsAccepted = false})
    {
    }

    static bool onX() { return QGuiApplication::platformName() == QLatin1String("xcb"); }

    // A fixture with more to set up returns when IsSkipped() after calling this.
    void SetUp() override
    {
        if (!onX())
            GTEST_SKIP() << "needs an X display (run under xvfb-run): the accessibility bridge, "
                            "the window's keys and the screenshots";
        AppJourney::SetUp();
    }
    // A skipped test started nothing to check.
    void TearDown() override
    {
        if (onX())
            AppJourney::TearDown();
    }

    // The panel as its buttons would show it, settled: no longer busy, and whatever message
    // its opening brought up closed.
    void showPanel(PanelType type)
    {
        scene()->panelsController()->ShowPanel(type);
        env.loop.advance(0.1);
        runUntil([this] { return !busy(); });
        closeDialogs();
    }
};
