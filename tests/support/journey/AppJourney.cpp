// SPDX-License-Identifier: MIT
#include "AppJourney.h"

#include "AppScenes.h"
#include "DebugLog.h"
#include "DorvelController.h"
#include "DorvelScene.h"
#include "Dropdown.h"
#include "FakeAudioService.h"
#include "InputField.h"
#include "LoginInfo.h"
#include "MessageDialog.h"
#include "MessageDialogCreator.h"
#include "PanelClassificacaoCtrl.h"
#include "PanelLoadingController.h"
#include "PanelUsageTermsController.h"
#include "SyntheticCameraService.h"
#include "TarnServicesAPI.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QQuickItem>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

std::unique_ptr<QTemporaryDir> s_suiteDir;

const QString kDialog = u"messageDialog0"_s;

} // namespace

AppJourney::AppJourney(JourneyOptions opts)
    : options(opts)
    , audio(opts.audio ? std::make_unique<FakeAudioService>() : nullptr)
    , cameras(opts.cameras ? std::make_unique<SyntheticCameraService>() : nullptr)
{
}

AppJourney::~AppJourney() = default;

void AppJourney::startServer(const QStringList &extraArguments)
{
    s_server.start(SuiteServer::demo() + extraArguments);
}

void AppJourney::TearDownTestSuite()
{
    s_server.stop();
    s_suiteDir.reset();
}

QString AppJourney::suiteFile(const QString &name)
{
    if (!s_suiteDir)
        s_suiteDir = std::make_unique<QTemporaryDir>();
    return s_suiteDir->filePath(name);
}

void AppJourney::SetUp()
{
    ASSERT_TRUE(bool(s_server)) << "the suite's server did not start";
    DebugLog::install();
    DebugLog::clearCaptured();
    DorvelController::userInfo.reset();
    DorvelController::academiaInfo.reset();
    DorvelController::sessionLogin = {};
    PanelClassificacaoCtrl::resetReaderTrip();
    LoginInfo::loginInfo = LoginInfo();
    env.config.endpoint = s_server->baseUrl();
    if (options.usageTermsAccepted)
        acceptUsageTerms();
    AppScenes::registerAll(*env.scenes);
    ASSERT_TRUE(ui.load());
    if (options.startApp)
        startApp();
}

void AppJourney::TearDown()
{
    for (MessageDialog *d : MessageDialogCreator::openDialogs())
        d->Close();
    env.loop.advance(0.5);
    EXPECT_TRUE(ui.warnings().isEmpty()) << ui.warnings().join(u'\n').toStdString();

    const QString log = DebugLog::capturedLines().join(u'\n');
    QStringList never
        = QStringList {kAthletePassword, kAcademyPassword} + m_typedSecrets + secrets();
    never.removeDuplicates();
    for (const QString &secret : std::as_const(never)) {
        if (!secret.isEmpty()) {
            EXPECT_FALSE(log.contains(secret))
                << "a password reached the log: " << secret.toStdString();
        }
    }
    // From the start-up on, no session the server handed out shows either.
    QStringList sessions = m_sessions;
    sessions.append(QString(TarnServicesAPI::sessionId).remove(u'#'));
    for (const QString &session : std::as_const(sessions)) {
        if (!session.isEmpty()) {
            EXPECT_FALSE(log.contains(session)) << "the session identifier reached the log";
        }
    }
}

bool AppJourney::runUntil(const std::function<bool()> &done, int ms)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        env.loop.advance(0.02, 0.02);
    }
    QCoreApplication::processEvents();
    return true;
}

void AppJourney::startApp()
{
    env.scenes->loadSceneNow(u"SplashScreen"_s);
    ASSERT_TRUE(waitForSession());
}

bool AppJourney::waitForSession(const QString &previous)
{
    const bool opened = runUntil([&] {
        return env.scenes->currentSceneName() == DorvelScene::kName
            && !TarnServicesAPI::sessionId.isEmpty() && TarnServicesAPI::sessionId != previous;
    });
    if (opened)
        m_sessions.append(QString(TarnServicesAPI::sessionId).remove(u'#'));
    return opened;
}

void AppJourney::logIn(const QString &user, const QString &password, const QString &button,
                       const QString &screenshot)
{
    ASSERT_TRUE(waitShown(u"PanelMenuActions"_s));
    ASSERT_TRUE(press(u"PanelMenuActions"_s, u"buttonAccessPanelLogin"_s));
    ASSERT_TRUE(waitShown(u"PanelLogin"_s));
    // The last login fills the fields; type over it.
    auto *login = scene()->panelController<PanelController>(PanelType::PanelLogin);
    ASSERT_NE(login, nullptr);
    for (const char *field : {"ifLogin", "ifPassWord"})
        login->property(field).value<InputField *>()->setText(QString());
    ASSERT_TRUE(typeIn(u"PanelLogin"_s, u"ifLogin"_s, user));
    ASSERT_TRUE(typeIn(u"PanelLogin"_s, u"ifPassWord"_s, password));
    // The login buttons wake at the next fixed tick.
    ASSERT_TRUE(runUntil([&] { return QmlHarness::isUsable(itemIn(u"PanelLogin"_s, button)); }));
    if (!screenshot.isEmpty())
        ui.screenshot(screenshot);
    ASSERT_TRUE(clickIn(u"PanelLogin"_s, button));
}

void AppJourney::acceptUsageTerms()
{
    env.settings.setInt(PanelUsageTermsController::USAGE_TERM_KEY, 1);
}

DorvelScene *AppJourney::scene() const
{
    return qobject_cast<DorvelScene *>(env.scenes->currentScene());
}

QQuickItem *AppJourney::itemIn(const QString &panel, const QString &name) const
{
    QQuickItem *root = ui.item(panel);
    if (!root)
        return nullptr;
    for (QQuickItem *i : ui.host().allItems()) {
        if (i->objectName() == name && root->isAncestorOf(i))
            return i;
    }
    return nullptr;
}

bool AppJourney::shown(const QString &panel) const
{
    return QmlHarness::isUsable(ui.item(panel));
}

bool AppJourney::waitShown(const QString &panel)
{
    return runUntil([&] { return shown(panel); });
}

void AppJourney::bringIntoView(QQuickItem *item)
{
    for (QQuickItem *p = item ? item->parentItem() : nullptr; p; p = p->parentItem()) {
        if (!p->inherits("QQuickFlickable"))
            continue;
        auto *content = p->property("contentItem").value<QQuickItem *>();
        const qreal y = item->mapToItem(content, QPointF(0, 0)).y();
        const qreal top = p->property("contentY").toReal();
        if (y < top || y + item->height() > top + p->height()) {
            const qreal maxY = qMax(0.0, p->property("contentHeight").toReal() - p->height());
            p->setProperty("contentY", qBound(0.0, y - p->height() / 3, maxY));
            QCoreApplication::processEvents();
        }
        return;
    }
}

bool AppJourney::clickIn(const QString &panel, const QString &name)
{
    QQuickItem *item = itemIn(panel, name);
    if (QmlHarness::isUsable(item))
        bringIntoView(item);
    const bool ok = ui.click(itemIn(panel, name));
    QCoreApplication::processEvents();
    return ok;
}

bool AppJourney::press(const QString &panel, const QString &name)
{
    if (!runUntil([&] { return QmlHarness::isUsable(itemIn(panel, name)); }))
        return false;
    return clickIn(panel, name);
}

bool AppJourney::pressAndWait(const QString &panel, const QString &name)
{
    if (!press(panel, name))
        return false;
    return runUntil(
        [this] { return !scene()->panelLoadingController()->panelLoading()->isActive(); });
}

bool AppJourney::busy() const
{
    QQuickItem *scrim = ui.item(u"busyIndicator"_s);
    return scrim && scrim->isVisible();
}

void AppJourney::closeDialogs()
{
    for (MessageDialog *d : MessageDialogCreator::openDialogs())
        d->Close();
    runUntil([] { return MessageDialogCreator::openDialogs().isEmpty(); });
    env.loop.advance(0.2);
}

bool AppJourney::typeIn(const QString &panel, const QString &name, const QString &text)
{
    QQuickItem *field = itemIn(panel, name);
    if (!QmlHarness::isUsable(field))
        return false;
    if (name.compare(u"ifPassWord"_s, Qt::CaseInsensitive) == 0 && !m_typedSecrets.contains(text))
        m_typedSecrets.append(text);
    bringIntoView(field);
    field->forceActiveFocus();
    ui.typeKeys(text);
    QTest::keyClick(ui.window(), Qt::Key_Tab);
    return true;
}

QString AppJourney::textOf(const QString &panel, const QString &name) const
{
    QQuickItem *i = itemIn(panel, name);
    return i ? i->property("text").toString() : u"<missing>"_s;
}

bool AppJourney::waitText(const QString &panel, const QString &name, const QString &text)
{
    return runUntil([&] { return textOf(panel, name) == text; });
}

QString AppJourney::rowText(const QString &panel, const QString &row) const
{
    QQuickItem *r = itemIn(panel, row);
    if (!r)
        return u"<missing>"_s;
    for (QQuickItem *i : ui.host().allItems()) {
        if (i->objectName() == u"Text"_s && r->isAncestorOf(i))
            return i->property("text").toString();
    }
    return u"<missing>"_s;
}

QString AppJourney::answerDialog()
{
    return dialogText(false);
}

QString AppJourney::answerDialogInFull()
{
    return dialogText(true);
}

QString AppJourney::dialogText(bool inFull)
{
    if (!runUntil([this] { return QmlHarness::isUsable(itemIn(kDialog, u"buttonOk"_s)); }))
        return u"<no dialog>"_s;
    QString text = textOf(kDialog, u"textMessage"_s);
    if (inFull)
        text = textOf(kDialog, u"textTitle"_s) + u" | "_s + text + u" | "_s
            + textOf(kDialog, u"buttonOk"_s);
    ui.click(itemIn(kDialog, u"buttonOk"_s));
    runUntil([] { return MessageDialogCreator::openDialogs().isEmpty(); });
    env.loop.advance(0.2);
    return text;
}

bool AppJourney::choose(const QString &panel, Dropdown *model, const QString &name, int index)
{
    QQuickItem *view = itemIn(panel, name);
    if (!view)
        return false;
    bringIntoView(view);
    model->setIndex(index);
    auto *combo = view->property("comboBox").value<QQuickItem *>();
    return combo && runUntil([&] { return combo->property("currentIndex").toInt() == index; });
}

QImage AppJourney::grabItem(const QString &panel, const QString &name) const
{
    QQuickItem *i = itemIn(panel, name);
    if (!i)
        return {};
    const QImage shot = ui.host().grabScreenshot();
    const qreal dpr = shot.devicePixelRatio();
    const QRectF r = i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
    return shot.copy(
        QRectF(r.topLeft() * dpr, r.size() * dpr).toAlignedRect().adjusted(-12, -12, 12, 12));
}
