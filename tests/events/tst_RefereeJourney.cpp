// SPDX-License-Identifier: MIT
// A referee's morning at the desk through the real QML against the real dorvel-server: login,
// the desk, an athlete found, enrolled, weighed and classified, then his own event history.
#include "AppScenes.h"
#include "AppTestEnv.h"
#include "DebugLog.h"
#include "DorvelController.h"
#include "DorvelScene.h"
#include "DorvelServerProcess.h"
#include "Dropdown.h"
#include "LoginInfo.h"
#include "MessageDialog.h"
#include "MessageDialogCreator.h"
#include "PanelClassificacaoCtrl.h"
#include "PanelUsageTermsController.h"
#include "PlatformRecordStorage.h"
#include "QmlHarness.h"
#include "TarnServicesAPI.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kPassword = u"atleta123"_s;
const QString kDesk = u"PanelClassificacao"_s;
const QString kHistory = u"PanelSubMenuAtleta"_s;

class RefereeJourney : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_server = std::make_unique<DorvelServerProcess>(QStringList {u"--seed"_s, u"demo"_s});
        ASSERT_TRUE(s_server->start()) << qPrintable(s_server->errorString());
    }
    static void TearDownTestSuite()
    {
        if (s_server)
            s_server->stop();
        s_server.reset();
    }
    void SetUp() override
    {
        DebugLog::install();
        DebugLog::clearCaptured();
        DorvelController::userInfo.reset();
        DorvelController::academiaInfo.reset();
        LoginInfo::loginInfo = LoginInfo();
        env.config.endpoint = s_server->baseUrl();
        env.settings.setInt(PanelUsageTermsController::USAGE_TERM_KEY, 1);
        AppScenes::registerAll(*env.scenes);
        ASSERT_TRUE(ui.load());
    }
    void TearDown() override
    {
        for (MessageDialog *d : MessageDialogCreator::openDialogs())
            d->Close();
        env.loop.advance(0.5);
        EXPECT_TRUE(ui.warnings().isEmpty()) << ui.warnings().join(u'\n').toStdString();
        EXPECT_FALSE(DebugLog::capturedLines().join(u'\n').contains(kPassword))
            << "a password reached the log";
    }

    bool runUntil(const std::function<bool()> &done)
    {
        QDeadlineTimer deadline(20000);
        while (!done()) {
            if (deadline.hasExpired())
                return false;
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            env.loop.advance(0.02, 0.02);
        }
        QCoreApplication::processEvents();
        return true;
    }
    DorvelScene *scene() const { return qobject_cast<DorvelScene *>(env.scenes->currentScene()); }
    QQuickItem *itemIn(const QString &panel, const QString &name) const
    {
        QQuickItem *root = ui.item(panel);
        for (QQuickItem *i : ui.host().allItems()) {
            if (root && i->objectName() == name && root->isAncestorOf(i))
                return i;
        }
        return nullptr;
    }
    bool waitShown(const QString &panel)
    {
        return runUntil([&] { return QmlHarness::isUsable(ui.item(panel)); });
    }
    // Scrolls the nearest flickable so the item is on screen, as a thumb would.
    static void bringIntoView(QQuickItem *item)
    {
        for (QQuickItem *p = item ? item->parentItem() : nullptr; p; p = p->parentItem()) {
            if (!p->inherits("QQuickFlickable"))
                continue;
            QQuickItem *content = p->property("contentItem").value<QQuickItem *>();
            const qreal top = item->mapToItem(content, QPointF(0, 0)).y();
            const qreal maxY = qMax(0.0, p->property("contentHeight").toReal() - p->height());
            p->setProperty("contentY", qBound(0.0, top - p->height() / 3, maxY));
            QCoreApplication::processEvents();
            return;
        }
    }
    bool clickIn(const QString &panel, const QString &name)
    {
        QQuickItem *item = itemIn(panel, name);
        bringIntoView(item);
        const bool ok = ui.click(item);
        QCoreApplication::processEvents();
        return ok;
    }
    bool typeIn(const QString &panel, const QString &name, const QString &text)
    {
        QQuickItem *field = itemIn(panel, name);
        if (!QmlHarness::isUsable(field))
            return false;
        bringIntoView(field);
        field->forceActiveFocus();
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, ui.window(), Qt::Key_unknown, QString(ch),
                                Qt::NoModifier);
        QTest::keyClick(ui.window(), Qt::Key_Tab);
        return true;
    }
    QString textOf(const QString &panel, const QString &name) const
    {
        QQuickItem *i = itemIn(panel, name);
        return i ? i->property("text").toString() : u"<missing>"_s;
    }
    // The one open dialog as "title | message | button" once it is on screen; its button is
    // pressed with the mouse.
    QString answerDialog()
    {
        const QString d = u"messageDialog0"_s;
        if (!runUntil([&] { return QmlHarness::isUsable(itemIn(d, u"buttonOk"_s)); }))
            return u"<no dialog>"_s;
        const QString text = textOf(d, u"textTitle"_s) + u" | "_s + textOf(d, u"textMessage"_s)
            + u" | "_s + itemIn(d, u"buttonOk"_s)->property("text").toString();
        ui.click(itemIn(d, u"buttonOk"_s));
        runUntil([] { return MessageDialogCreator::openDialogs().isEmpty(); });
        env.loop.advance(0.2);
        return text;
    }
    // Picks an option of a drop-down; the widget tests cover the popup itself. The view must
    // follow.
    bool choose(const QString &panel, Dropdown *model, const QString &name, int index)
    {
        QQuickItem *view = itemIn(panel, name);
        if (!view)
            return false;
        bringIntoView(view);
        model->setIndex(index);
        auto *combo = view->property("comboBox").value<QQuickItem *>();
        return combo && runUntil([&] { return combo->property("currentIndex").toInt() == index; });
    }

    static inline std::unique_ptr<DorvelServerProcess> s_server;
    AppTestEnv env;
    PlatformRecordStorage records;
    mutable QmlHarness ui {env.scenes.get()};
};

TEST_F(RefereeJourney, TheDeskRecordsAnAthleteAndTheHistoryShowsTheRefereesYear)
{
    env.scenes->loadSceneNow(u"SplashScreen"_s);
    ASSERT_TRUE(runUntil([this] {
        return env.scenes->currentSceneName() == DorvelScene::kName
            && !TarnServicesAPI::sessionId.isEmpty();
    }));
    ASSERT_TRUE(waitShown(u"PanelMenuActions"_s));
    ASSERT_TRUE(clickIn(u"PanelMenuActions"_s, u"buttonAccessPanelLogin"_s));
    ASSERT_TRUE(waitShown(u"PanelLogin"_s));
    ASSERT_TRUE(typeIn(u"PanelLogin"_s, u"ifLogin"_s, u"ZQ1004"_s));
    ASSERT_TRUE(typeIn(u"PanelLogin"_s, u"ifPassWord"_s, kPassword));
    ASSERT_TRUE(runUntil(
        [&] { return QmlHarness::isUsable(itemIn(u"PanelLogin"_s, u"buttonLoginAtleta"_s)); }));
    ASSERT_TRUE(clickIn(u"PanelLogin"_s, u"buttonLoginAtleta"_s));
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));

    // The championship button leads a referee to the desk, which fetches the events.
    ASSERT_TRUE(clickIn(u"PanelAtleta"_s, u"buttonCampeonato"_s));
    ASSERT_TRUE(waitShown(kDesk));
    auto *desk = scene()->panelController<PanelClassificacaoCtrl>(PanelType::PanelClassificacao);
    ASSERT_NE(desk, nullptr);
    ASSERT_TRUE(runUntil([&] { return desk->ddEvento()->options().size() == 6; }));
    int seletiva = -1;
    for (int i = 0; i < 6; ++i)
        seletiva
            = desk->ddEvento()->options().at(i).contains(u"Seletiva Estadual"_s) ? i : seletiva;
    ASSERT_GE(seletiva, 0);
    ASSERT_TRUE(choose(kDesk, desk->ddEvento(), u"ddEvento"_s, seletiva));
    EXPECT_EQ(desk->ddEvento()->index(), seletiva);

    ASSERT_TRUE(typeIn(kDesk, u"idAtleta"_s, u"ZQ1011"_s));
    ASSERT_TRUE(clickIn(kDesk, u"buttonLocalizar"_s));
    ASSERT_TRUE(
        runUntil([&] { return textOf(kDesk, u"nomeUsuario"_s) == u"Karina Lopes Vieira"_s; }));
    EXPECT_EQ(textOf(kDesk, u"academia"_s), u"Academia Tigre Dourado"_s);
    ASSERT_NE(desk->atleta(), nullptr);
    EXPECT_EQ(textOf(kDesk, u"dtNascto"_s), desk->atleta()->dtNascto);
    EXPECT_EQ(textOf(kDesk, u"peso"_s), u"67"_s);
    EXPECT_TRUE(QmlHarness::isUsable(itemIn(kDesk, u"fotoAtleta"_s)));
    EXPECT_EQ(itemIn(kDesk, u"ddSexo"_s)
                  ->property("comboBox")
                  .value<QQuickItem *>()
                  ->property("displayText"),
              u"Feminino"_s);
    EXPECT_EQ(itemIn(kDesk, u"ddListaCategoria"_s)
                  ->property("comboBox")
                  .value<QQuickItem *>()
                  ->property("displayText"),
              desk->ddListaCategoria()->currentText());
    EXPECT_TRUE(desk->ddListaCategoria()->currentText().startsWith(u"Master"_s));
    bringIntoView(itemIn(kDesk, u"ddEvento"_s));
    ui.screenshot(u"referee-desk"_s);

    ASSERT_TRUE(clickIn(kDesk, u"buttonInscreverFiliado"_s));
    EXPECT_EQ(answerDialog(), u"DORVEL System | Filiado inscrito no evento. | Ok"_s);
    ASSERT_TRUE(typeIn(kDesk, u"peso"_s, u".5"_s));
    ASSERT_TRUE(clickIn(kDesk, u"buttonPesoOK"_s));
    EXPECT_EQ(answerDialog(), u"DORVEL System | Pesagem registrada: até 67.5 kg | Ok"_s);
    ASSERT_TRUE(clickIn(kDesk, u"buttonClassificacao"_s));
    EXPECT_EQ(answerDialog(),
              u"DORVEL System | É necessário selecionar um filiado para classifica-lo | OK"_s);
    ASSERT_TRUE(clickIn(kDesk, u"buttonLocalizar"_s));
    ASSERT_TRUE(runUntil([&] { return desk->atleta() != nullptr; }));
    ASSERT_TRUE(choose(kDesk, desk->ddClassificacao(), u"ddClassificacao"_s, 1));
    ASSERT_TRUE(clickIn(kDesk, u"buttonClassificacao"_s));
    EXPECT_EQ(answerDialog(), u"DORVEL System | Classificação registrada. | Ok"_s);
    ui.screenshot(u"referee-desk-classified"_s);

    // Back on his own panel, the details show the referee's own events of this year.
    ASSERT_TRUE(clickIn(kDesk, u"buttonBack"_s));
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
    ASSERT_TRUE(clickIn(u"PanelAtleta"_s, u"buttonDetalhes"_s));
    ASSERT_TRUE(waitShown(kHistory));
    EXPECT_EQ(textOf(kHistory, u"ifRegZENTA"_s), u"ZQ1004"_s);
    EXPECT_EQ(textOf(kHistory, u"ifNomeAtleta"_s), u"Diego Ferreira Alves"_s);
    const QString year = QString::number(QDate::currentDate().year());
    EXPECT_EQ(textOf(kHistory, u"ifAnoSelecao"_s), year);
    ASSERT_TRUE(clickIn(kHistory, u"buttonRanking"_s));
    ASSERT_TRUE(
        runUntil([&] { return QmlHarness::isUsable(itemIn(kHistory, u"prefTextlist_1"_s)); }));
    EXPECT_EQ(textOf(u"prefTextlist_0"_s, u"textDescricao"_s), u"Copa Estadual de Kyorugui"_s);
    EXPECT_EQ(textOf(u"prefTextlist_0"_s, u"textData"_s), u"15/03/"_s + year);
    EXPECT_EQ(textOf(u"prefTextlist_1"_s, u"textDescricao"_s), u"Open de Poomsae"_s);
    EXPECT_FALSE(textOf(u"prefTextlist_1"_s, u"textRanking"_s).isEmpty());
    EXPECT_EQ(itemIn(kHistory, u"prefTextlist_2"_s), nullptr);
    ui.screenshot(u"athlete-history-events"_s);

    ASSERT_TRUE(clickIn(kHistory, u"buttonGraduacao"_s));
    ASSERT_TRUE(runUntil([&] {
        return textOf(u"prefTextlist_0"_s, u"textDescricao"_s) == u"Exame de graduação"_s;
    }));
    EXPECT_EQ(textOf(u"prefTextlist_0"_s, u"textClassificacao"_s), u"Aprovado"_s);
    ui.screenshot(u"athlete-history-exams"_s);

    ASSERT_TRUE(clickIn(kHistory, u"buttonBack"_s));
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
}

TEST_F(RefereeJourney, AnAthleteWhoIsNoRefereeStaysOnHisPanel)
{
    env.scenes->loadSceneNow(u"SplashScreen"_s);
    ASSERT_TRUE(runUntil([this] {
        return env.scenes->currentSceneName() == DorvelScene::kName
            && !TarnServicesAPI::sessionId.isEmpty();
    }));
    ASSERT_TRUE(waitShown(u"PanelMenuActions"_s));
    ASSERT_TRUE(clickIn(u"PanelMenuActions"_s, u"buttonAccessPanelLogin"_s));
    ASSERT_TRUE(waitShown(u"PanelLogin"_s));
    ASSERT_TRUE(typeIn(u"PanelLogin"_s, u"ifLogin"_s, u"ZQ1007"_s));
    ASSERT_TRUE(typeIn(u"PanelLogin"_s, u"ifPassWord"_s, kPassword));
    ASSERT_TRUE(runUntil(
        [&] { return QmlHarness::isUsable(itemIn(u"PanelLogin"_s, u"buttonLoginAtleta"_s)); }));
    ASSERT_TRUE(clickIn(u"PanelLogin"_s, u"buttonLoginAtleta"_s));
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
    ASSERT_TRUE(clickIn(u"PanelAtleta"_s, u"buttonCampeonato"_s));
    EXPECT_EQ(answerDialog(), u"DorvelSystem | Esta função é exclusiva para Arbitros. | Ok"_s);
    EXPECT_TRUE(QmlHarness::isUsable(ui.item(u"PanelAtleta"_s)));
}

} // namespace

int main(int argc, char **argv)
{
    QmlHost::prepareApplication();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
