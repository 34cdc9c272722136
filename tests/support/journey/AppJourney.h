// SPDX-License-Identifier: MIT
#pragma once

#include "AppTestEnv.h"
#include "PlatformRecordStorage.h"
#include "QmlHarness.h"
#include "SuiteServer.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>

class DorvelScene;
class Dropdown;
class FakeAudioService;
class QQuickItem;
class SyntheticCameraService;

// Readable QString values in gtest's failure messages.
inline void PrintTo(const QString &s, std::ostream *os)
{
    *os << '"' << s.toStdString() << '"';
}

// What a journey's app has around it, beyond what every journey has.
struct JourneyOptions
{
    // The usage terms were accepted on an earlier run, so the main scene opens on the menu.
    bool usageTermsAccepted = true;
    // SetUp ends with the app started (startApp()).
    bool startApp = false;
    // A synthetic camera service with no cameras until the test adds pictures to `cameras`.
    bool cameras = false;
    // The audio fake (`audio`), alive from before the scenes until after them.
    bool audio = false;
};

// A user's journey through the real QML against the real dorvel-server with the demo data: one
// server per test suite, a fresh app per test (records, login and log cleared, scenes registered,
// the root window loaded), driven with mouse and key events like a user. After each test: no QML
// warning, and neither a password typed or known to the demo data nor a session identifier the
// server handed out is in the app's log.
class AppJourney : public ::testing::Test
{
public:
    // The demo passwords: whichever login a journey uses, none of them may reach the log. Inline,
    // so they are set before any file's own constants made from them.
    static inline const QString kAthletePassword = QStringLiteral("atleta123");
    static inline const QString kAcademyPassword = QStringLiteral("academia123");

protected:
    explicit AppJourney(JourneyOptions options = {});
    ~AppJourney() override;

    // A suite with server arguments of its own (say --sms-outbox suiteFile(...)) defines its own
    // SetUpTestSuite calling startServer with them; TearDownTestSuite stays.
    static void SetUpTestSuite() { startServer(); }
    static void TearDownTestSuite();
    // `--seed demo` plus `extraArguments`.
    static void startServer(const QStringList &extraArguments = {});
    static DorvelServerProcess &server() { return *s_server; }
    // A path in a folder that lives until the suite's server is gone.
    static QString suiteFile(const QString &name);

    void SetUp() override;
    void TearDown() override;
    // Values that must never reach the log besides the demo passwords and what was typed into a
    // password field.
    virtual QStringList secrets() const { return {}; }

    // Runs the app's clock and event loop until `done` holds (at most `ms` of wall time).
    bool runUntil(const std::function<bool()> &done, int ms = 20000);
    // The app from its start-up scene to the main scene with an open session.
    void startApp();
    // The main scene with an open session other than `previous` (a fresh one after "Sair"); its
    // identifier joins those the log must never show.
    bool waitForSession(const QString &previous = {});
    // From the menu: the login panel, `user` and `password` typed (over what the last login left
    // in the fields), and `button` pressed once it wakes. `screenshot`, when given, is taken just
    // before the press.
    void logIn(const QString &user, const QString &password, const QString &button,
               const QString &screenshot = {});
    // The terms accepted as on an earlier run; takes effect at the next start of the main scene.
    void acceptUsageTerms();

    DorvelScene *scene() const;
    // `name` inside the panel (or dialog) item `panel`: names repeat from panel to panel.
    QQuickItem *itemIn(const QString &panel, const QString &name) const;
    bool shown(const QString &panel) const;
    bool waitShown(const QString &panel);
    // Scrolls the nearest flickable, as a thumb would, when `item` is not wholly in its view.
    void bringIntoView(QQuickItem *item);
    // Clicks the control as it is now: false, with nothing sent, when it is missing or not usable.
    bool clickIn(const QString &panel, const QString &name);
    // Waits for the control to be usable (buttons wake at the next fixed tick), then clicks it.
    bool press(const QString &panel, const QString &name);
    // press(), then waits for the busy indicator to go.
    bool pressAndWait(const QString &panel, const QString &name);
    // Focuses the field, types `text` key by key and leaves it with Tab. What goes into a
    // password field is remembered as a secret for the log check.
    bool typeIn(const QString &panel, const QString &name, const QString &text);
    // The item's text; "<missing>" when there is no such item.
    QString textOf(const QString &panel, const QString &name) const;
    bool waitText(const QString &panel, const QString &name, const QString &text);
    // The label of a list row: row names repeat from list to list.
    QString rowText(const QString &panel, const QString &row) const;
    // The one open dialog's message, once its view is on screen; its Ok is pressed with the mouse.
    QString answerDialog();
    // The same as "title | message | button".
    QString answerDialogInFull();
    // Picks an option of a drop-down through its model (the widget tests cover the popup); true
    // once the view follows.
    bool choose(const QString &panel, Dropdown *model, const QString &name, int index);
    // The busy scrim is on screen.
    bool busy() const;
    // Closes every open dialog unanswered and lets the views settle.
    void closeDialogs();
    // The item's part of a screenshot, with a margin, as a camera held up to the screen sees it.
    QImage grabItem(const QString &panel, const QString &name) const;

    static inline SuiteServer s_server;

    const JourneyOptions options;
    std::unique_ptr<FakeAudioService> audio;
    AppTestEnv env;
    PlatformRecordStorage records;
    std::unique_ptr<SyntheticCameraService> cameras;
    mutable QmlHarness ui {env.scenes.get()};

private:
    QString dialogText(bool inFull);

    QStringList m_typedSecrets;
    QStringList m_sessions;
};
