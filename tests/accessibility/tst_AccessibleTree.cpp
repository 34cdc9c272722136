// SPDX-License-Identifier: MIT
// Every screen as a screen reader meets it: the app runs its real QML against the real
// dorvel-server, and for each panel, view, dialog and scene a walker on the accessibility bus
// (a11y_walk.py, pyatspi) lists what is unnamed or read other than it is shown.
#include "DesktopJourney.h"
#include "InputField.h"
#include "MessageDialog.h"
#include "MessageDialogCreator.h"
#include "PanelType.h"
#include "PanelsController.h"

#include <QAccessible>
#include <QDeadlineTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMetaEnum>
#include <QProcess>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

using namespace Qt::StringLiterals;

namespace {

class AccessibleTree : public DesktopJourney
{
protected:
    void TearDown() override
    {
        if (m_walker.state() != QProcess::NotRunning) {
            m_walker.closeWriteChannel();
            runUntil([this] { return m_walker.state() == QProcess::NotRunning; }, 5000);
            m_walker.kill();
            m_walker.waitForFinished(2000);
        }
        DesktopJourney::TearDown();
    }

    // The walker, once it has found the app on the bus; the app's event loop runs meanwhile,
    // since the walker's questions are answered on it.
    bool startWalker()
    {
        m_walker.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_walker.start(
            u"/usr/bin/python3"_s,
            {qEnvironmentVariable("DORVEL_A11Y_WALKER"), QGuiApplication::applicationName()});
        const QJsonObject reply = readReply(30000);
        if (!reply.value(u"ready"_s).toBool()) {
            ADD_FAILURE() << "walker: " << QJsonDocument(reply).toJson().toStdString();
            return false;
        }
        return true;
    }

    // The walker's questions are answered on the app's event loop, but the app's clock stands
    // still meanwhile: runUntil() would turn it a step per spin, thousands of seconds of a
    // fight behind a walker slowed by a busy machine, enough for a round to run out behind the
    // test's back.
    QJsonObject readReply(int ms)
    {
        QDeadlineTimer deadline(ms);
        QEventLoop wait;
        QObject::connect(&m_walker, &QProcess::readyReadStandardOutput, &wait, &QEventLoop::quit);
        QObject::connect(&m_walker, &QProcess::finished, &wait, &QEventLoop::quit);
        QTimer::singleShot(ms, &wait, &QEventLoop::quit);
        while (!m_walker.canReadLine() && m_walker.state() != QProcess::NotRunning) {
            if (deadline.hasExpired())
                return {};
            wait.exec();
        }
        return QJsonDocument::fromJson(m_walker.readLine()).object();
    }

    // The masked fields on screen: their accessible name and the text they show. A field left
    // empty gets digits first, so that the check compares a real display form.
    QJsonObject maskedFieldsShown()
    {
        QJsonObject masked;
        for (QQuickItem *item : ui.host().allItems()) {
            auto *mask = item->property("mask").value<QObject *>();
            if (!mask || !item->isVisible())
                continue;
            auto *field = item->property("model").value<InputField *>();
            if (field && field->text().isEmpty()) {
                field->setText(u"12345678909012"_s.left(mask->property("maxLength").toInt()));
                runUntil([] { return true; });
            }
            auto *label = mask->property("textMask").value<QObject *>();
            QAccessibleInterface *a = QAccessible::queryAccessibleInterface(item);
            if (label && a)
                masked.insert(a->text(QAccessible::Name), label->property("text").toString());
        }
        return masked;
    }

    // What the password fields on screen hold: a field left empty gets a password first, so
    // that the walker has a secret to look for.
    QJsonArray passwordsOnScreen()
    {
        QJsonArray secrets;
        for (QQuickItem *item : ui.host().allItems()) {
            if (!item->inherits("QQuickTextInput") || !item->isVisible()
                || item->property("echoMode").toInt() != 2) // TextInput.Password
                continue;
            auto *field = item->property("model").value<InputField *>();
            if (field && field->text().isEmpty()) {
                field->setText(u"segredo-42"_s);
                runUntil([] { return true; });
            }
            const QString secret = item->property("text").toString();
            if (!secret.isEmpty())
                secrets.append(secret);
        }
        return secrets;
    }

    // The alerts a reader has spoken since the last look, waiting up to `wait` seconds for one.
    QStringList alertsSpoken(double wait)
    {
        const QJsonObject request {{u"alerts_only"_s, true}, {u"alerts_wait"_s, wait}};
        m_walker.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
        QStringList alerts;
        for (const auto &a : readReply(20000).value(u"alerts"_s).toArray())
            alerts.append(a.toString());
        return alerts;
    }

    // Walks what is on screen now and fails on each problem the walker names; returns where
    // the reader's focus is, innermost last.
    QStringList checkScreen(const QString &screen)
    {
        runUntil([this] { return !busy(); });
        const QJsonObject masked = maskedFieldsShown();
        const QJsonArray secrets = passwordsOnScreen();
        QJsonObject request {{u"screen"_s, screen}, {u"masked"_s, masked}, {u"secrets"_s, secrets}};
        m_walker.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
        const QJsonObject reply = readReply(20000);
        EXPECT_EQ(reply.value(u"screen"_s).toString(), screen) << "the walker did not answer";
        QStringList tree;
        for (const auto &line : reply.value(u"tree"_s).toArray())
            tree.append(line.toString());
        QJsonArray problems = reply.value(u"problems"_s).toArray();
        QStringList spoken;
        for (const auto &line : reply.value(u"spoken"_s).toArray())
            spoken.append(line.toString().simplified());
        for (const QString &text : textsShown()) {
            const bool read = std::any_of(spoken.cbegin(), spoken.cend(), [&](const QString &s) {
                return s.contains(text, Qt::CaseInsensitive);
            });
            if (!read)
                problems.append(QString(u"shown but not read: "_s + text));
        }
        for (const auto &secret : secrets) {
            if (!reply.value(u"masked_passwords"_s).toArray().contains(secret.toString().size()))
                problems.append(QString(u"no masked password field of %1 characters in the tree"_s)
                                    .arg(secret.toString().size()));
        }
        EXPECT_TRUE(problems.isEmpty())
            << screen.toStdString() << ":\n  " << QJsonDocument(problems).toJson().toStdString()
            << "\ntree:\n"
            << tree.join(u'\n').toStdString();
        EXPECT_GT(tree.size(), 3) << screen.toStdString() << ": the walker saw almost nothing";
        if (qEnvironmentVariableIsSet("DORVEL_A11Y_DUMP"))
            qInfo().noquote() << screen << "\n" << tree.join(u'\n');
        QStringList focused;
        for (const auto &line : reply.value(u"focused"_s).toArray())
            focused.append(line.toString());
        return focused;
    }

    // Every text on screen: a reader must be able to reach each one, as a text of its own or
    // within a name (a field's caption is its name).
    QStringList textsShown() const
    {
        QStringList texts;
        for (QQuickItem *item : ui.host().allItems()) {
            if (!item->inherits("QQuickText") || !item->isVisible() || item->opacity() == 0
                || insideControl(item))
                continue;
            QString text = item->property("text").toString();
            if (item->property("textFormat").toInt() != 0) // anything but Text.PlainText
                text.replace(QRegularExpression(u"<[^>]*>"_s), u" "_s);
            text = text.simplified();
            if (!text.isEmpty() && !texts.contains(text))
                texts.append(text);
        }
        return texts;
    }

    // A button or a drop-down speaks for what it draws: its name is what a reader announces.
    static bool insideControl(const QQuickItem *item)
    {
        for (const QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
            if (p->inherits("QQuickAbstractButton") || p->inherits("QQuickComboBox"))
                return true;
        }
        return false;
    }

    QProcess m_walker;
};

TEST_F(AccessibleTree, EveryScreenNamesItsControlsAndReadsMaskedFieldsAsShown)
{
    startApp();
    ASSERT_TRUE(startWalker());
    ASSERT_TRUE(waitShown(u"PanelUsageTerms"_s));
    checkScreen(u"PanelUsageTerms"_s);
    ASSERT_TRUE(clickIn(u"PanelUsageTerms"_s, u"tgUsageTerms"_s));
    ASSERT_TRUE(press(u"PanelUsageTerms"_s, u"buttonNext"_s));
    ASSERT_TRUE(waitShown(u"PanelMenuActions"_s));
    ASSERT_TRUE(
        runUntil([this] { return QmlHarness::isUsable(ui.item(u"ButtonEventPlace_0"_s)); }));
    checkScreen(u"PanelMenuActions"_s);

    logIn(u"ZQ1007"_s, kAthletePassword, u"buttonLoginAtleta"_s);
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
    checkScreen(u"PanelAtleta"_s);

    // A message takes the reader's focus, keeps Tab among its buttons, goes with Esc and gives
    // the focus back to where it was.
    QQuickItem *name = itemIn(u"PanelAtleta"_s, u"ifNome"_s);
    ASSERT_NE(name, nullptr);
    name->forceActiveFocus();
    MessageDialogCreator::ShowMessageDialog(u"DorvelSystem"_s, u"Dados salvos."_s, u"Ok"_s, {});
    ASSERT_TRUE(runUntil([this] { return QmlHarness::isUsable(ui.item(u"messageDialog0"_s)); }));
    QQuickItem *ok = itemIn(u"messageDialog0"_s, u"buttonOk"_s);
    EXPECT_TRUE(runUntil([&] { return ui.window()->activeFocusItem() == ok; }));
    QStringList focus = checkScreen(u"MessageDialog"_s);
    EXPECT_TRUE(focus.contains(u"dialog 'DorvelSystem'"_s)) << focus.join(u" > "_s).toStdString();
    EXPECT_EQ(focus.value(focus.size() - 1), u"push button 'Ok'"_s)
        << focus.join(u" > "_s).toStdString();
    QTest::keyClick(ui.window(), Qt::Key_Tab);
    EXPECT_EQ(ui.window()->activeFocusItem(), ok);
    QTest::keyClick(ui.window(), Qt::Key_Escape);
    ASSERT_TRUE(runUntil([] { return MessageDialogCreator::openDialogs().isEmpty(); }));
    EXPECT_EQ(ui.window()->activeFocusItem(), name);
    focus = checkScreen(u"PanelAtleta"_s);
    EXPECT_EQ(focus.value(focus.size() - 1), u"text 'Nome'"_s)
        << focus.join(u" > "_s).toStdString();

    // Every other panel, shown as its buttons would, with the athlete logged in.
    PanelsController *panels = scene()->panelsController();
    const QMetaEnum types = QMetaEnum::fromType<PanelType>();
    for (int i = 0; i < types.keyCount(); ++i) {
        const auto type = PanelType(types.value(i));
        if (type == PanelType::PanelUsageTerms || type == PanelType::PanelAtleta
            || type == PanelType::PanelCompeticao || type == PanelType::PanelJoystickFight)
            continue;
        showPanel(type);
        checkScreen(QString::fromLatin1(types.key(i)));
    }

    for (const QString &view : scene()->viewNames()) {
        panels->ShowView(view);
        env.loop.advance(0.1);
        closeDialogs();
        checkScreen(view);
        panels->CloseView();
    }

    env.scenes->loadSceneNow(u"QRCode"_s);
    env.loop.advance(0.1);
    ASSERT_TRUE(waitShown(u"QRCode"_s));
    checkScreen(u"QRCode"_s);
}

// The fight set-up, the board during a fight, the result over it and the history: none needs
// a login.
TEST_F(AccessibleTree, TheFightScreensNameTheirControls)
{
    startApp();
    ASSERT_TRUE(startWalker());
    ASSERT_TRUE(waitShown(u"PanelUsageTerms"_s));
    showPanel(PanelType::PanelCompeticao);
    ASSERT_TRUE(waitShown(u"PanelCompeticao"_s));
    checkScreen(u"PanelCompeticao"_s);

    // A round long enough that the walk never meets the interval.
    auto *round = itemIn(u"PanelCompeticao"_s, u"iFDuracaoRound"_s)
                      ->property("model")
                      .value<InputField *>();
    ASSERT_NE(round, nullptr);
    round->setText(u"3600"_s);
    ASSERT_TRUE(press(u"PanelCompeticao"_s, u"btIniciaLuta"_s));
    ASSERT_TRUE(waitShown(u"PanelJoystickFight"_s));
    ASSERT_TRUE(press(u"PanelJoystickFight"_s, u"btAzulSoco"_s));
    ASSERT_TRUE(press(u"PanelJoystickFight"_s, u"btVermelhoFalta"_s));
    ASSERT_TRUE(press(u"PanelJoystickFight"_s, u"btPausa"_s));
    closeDialogs();
    checkScreen(u"PanelJoystickFight"_s);
    // A point is spoken with the focus left where it is; the running clock is not. The walker
    // listens from its first question on, and the app learns of a new listener over the bus:
    // the clock going on again is heard first, so that no later alert can be lost to a late
    // start.
    const QStringList before = alertsSpoken(0.5);
    EXPECT_TRUE(before.isEmpty()) << before.join(u" | "_s).toStdString();
    ASSERT_TRUE(press(u"PanelJoystickFight"_s, u"btPausa"_s));
    ASSERT_EQ(alertsSpoken(15), QStringList {u"Continuando"_s});
    ASSERT_TRUE(press(u"PanelJoystickFight"_s, u"btAzulChuteMeio"_s));
    QQuickItem *focused = ui.window()->activeFocusItem();
    EXPECT_EQ(alertsSpoken(15), QStringList {u"Azul 4, Vermelho 0"_s});
    const QString shownBefore = textOf(u"PanelJoystickFight"_s, u"txContadorBotao"_s);
    env.loop.advance(3);
    EXPECT_EQ(textOf(u"PanelJoystickFight"_s, u"txContadorBotao"_s).toInt(),
              shownBefore.toInt() - 3)
        << "the clock did not run";
    const QStringList clock = alertsSpoken(0.5);
    EXPECT_TRUE(clock.isEmpty()) << clock.join(u" | "_s).toStdString();
    EXPECT_EQ(ui.window()->activeFocusItem(), focused);

    // Two spinning head kicks open the lead that ends the fight; its message, then the result.
    for (int i = 0; i < 2; ++i)
        ASSERT_TRUE(press(u"PanelJoystickFight"_s, u"btAzulChuteGiratorioCabeca"_s));
    ASSERT_TRUE(runUntil([] { return !MessageDialogCreator::openDialogs().isEmpty(); }));
    closeDialogs();
    ASSERT_TRUE(runUntil([this] { return QmlHarness::isUsable(ui.item(u"btNovaLuta"_s)); }));
    checkScreen(u"FightResult"_s);

    ASSERT_TRUE(press(u"PanelJoystickFight"_s, u"btVerPlacar"_s));
    ASSERT_TRUE(press(u"PanelJoystickFight"_s, u"btBack"_s));
    ASSERT_TRUE(waitShown(u"PanelCompeticao"_s));
    ASSERT_TRUE(press(u"PanelCompeticao"_s, u"btHistorico"_s));
    ASSERT_TRUE(runUntil([this] { return QmlHarness::isUsable(ui.item(u"btExportarCsv"_s)); }));
    checkScreen(u"FightHistory"_s);
}

} // namespace
