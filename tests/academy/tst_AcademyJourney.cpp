// SPDX-License-Identifier: MIT
// The academy's journey through the real QML against the real dorvel-server: login, academy
// panel, its athletes one by one, the search list, a save, and the payment and selection panels.
#include "AppScenes.h"
#include "AppTestEnv.h"
#include "DebugLog.h"
#include "DorvelController.h"
#include "DorvelScene.h"
#include "DorvelServerProcess.h"
#include "LoginInfo.h"
#include "MessageDialog.h"
#include "MessageDialogCreator.h"
#include "PanelAtletaAcademiaController.h"
#include "PanelUsageTermsController.h"
#include "PlatformRecordStorage.h"
#include "QmlHarness.h"
#include "TarnServicesAPI.h"
#include "UserInfo.h"

#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QQuickItem>
#include <QTest>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

const QString kAcademy = u"12.345.678/0001-95"_s;
const QString kAcademyPassword = u"academia123"_s;
const QString kRecords = u"PanelAcademiaAtleta"_s;

class AcademyJourney : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_server = std::make_unique<DorvelServerProcess>(QStringList{u"--seed"_s, u"demo"_s});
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
        env.scenes->loadSceneNow(u"SplashScreen"_s);
        ASSERT_TRUE(runUntil([this] {
            return env.scenes->currentSceneName() == DorvelScene::kName
                   && !TarnServicesAPI::sessionId.isEmpty();
        }));
    }
    void TearDown() override
    {
        for (MessageDialog *d : MessageDialogCreator::openDialogs())
            d->Close();
        env.loop.advance(0.5);
        EXPECT_TRUE(ui.warnings().isEmpty()) << ui.warnings().join(u'\n').toStdString();
        const QString log = DebugLog::capturedLines().join(u'\n');
        EXPECT_FALSE(log.contains(kAcademyPassword)) << "a password reached the log";
        EXPECT_FALSE(log.contains(u"atleta123"_s)) << "a password reached the log";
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
    bool shown(const QString &panel) const { return QmlHarness::isUsable(ui.item(panel)); }
    bool waitShown(const QString &panel)
    {
        return runUntil([&] { return shown(panel); });
    }
    // Scrolls the panel's form, as a finger would, until `item` is in view.
    void reveal(QQuickItem *item)
    {
        for (QQuickItem *p = item ? item->parentItem() : nullptr; p; p = p->parentItem()) {
            if (!p->inherits("QQuickFlickable"))
                continue;
            QQuickItem *content = p->property("contentItem").value<QQuickItem *>();
            const qreal y = item->mapToItem(content, QPointF(0, 0)).y();
            const qreal top = p->property("contentY").toReal();
            if (y < top || y + item->height() > top + p->height()) {
                const qreal maxY = qMax(0.0, p->property("contentHeight").toReal() - p->height());
                p->setProperty("contentY", qBound(0.0, y - p->height() / 2, maxY));
            }
            return;
        }
    }
    bool clickIn(const QString &panel, const QString &name)
    {
        if (!runUntil([&] { return QmlHarness::isUsable(itemIn(panel, name)); }))
            return false;
        reveal(itemIn(panel, name));
        QCoreApplication::processEvents();
        const bool ok = ui.click(itemIn(panel, name));
        QCoreApplication::processEvents();
        return ok;
    }
    // Clicks, then waits for the busy indicator to go.
    bool clickAndWait(const QString &panel, const QString &name)
    {
        if (!clickIn(panel, name))
            return false;
        return runUntil([this] { return !scene()->panelLoadingController()->panelLoading()->isActive(); });
    }
    bool typeIn(const QString &panel, const QString &name, const QString &text)
    {
        QQuickItem *field = itemIn(panel, name);
        if (!QmlHarness::isUsable(field))
            return false;
        field->forceActiveFocus();
        for (const QChar ch : text)
            QTest::sendKeyEvent(QTest::Click, ui.window(), Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::keyClick(ui.window(), Qt::Key_Tab);
        return true;
    }
    QString textOf(const QString &panel, const QString &name) const
    {
        QQuickItem *i = itemIn(panel, name);
        return i ? i->property("text").toString() : u"<missing>"_s;
    }
    // The label of a list row: row names repeat from list to list.
    QString rowText(const QString &panel, const QString &row) const
    {
        QQuickItem *r = itemIn(panel, row);
        for (QQuickItem *i : ui.host().allItems()) {
            if (r && i->objectName() == u"Text"_s && r->isAncestorOf(i))
                return i->property("text").toString();
        }
        return u"<missing>"_s;
    }
    bool waitText(const QString &panel, const QString &name, const QString &text)
    {
        return runUntil([&] { return textOf(panel, name) == text; });
    }
    QString answerDialog()
    {
        if (!runUntil([this] { return QmlHarness::isUsable(itemIn(u"messageDialog0"_s, u"buttonOk"_s)); }))
            return u"<no dialog>"_s;
        const QString text = textOf(u"messageDialog0"_s, u"textMessage"_s);
        ui.click(itemIn(u"messageDialog0"_s, u"buttonOk"_s));
        runUntil([] { return MessageDialogCreator::openDialogs().isEmpty(); });
        env.loop.advance(0.2);
        return text;
    }
    void login(const QString &user, const QString &password, const QString &button)
    {
        ASSERT_TRUE(waitShown(u"PanelMenuActions"_s));
        ASSERT_TRUE(clickIn(u"PanelMenuActions"_s, u"buttonAccessPanelLogin"_s));
        ASSERT_TRUE(waitShown(u"PanelLogin"_s));
        ASSERT_TRUE(typeIn(u"PanelLogin"_s, u"ifLogin"_s, user));
        ASSERT_TRUE(typeIn(u"PanelLogin"_s, u"ifPassWord"_s, password));
        ASSERT_TRUE(clickIn(u"PanelLogin"_s, button));
    }

    static inline std::unique_ptr<DorvelServerProcess> s_server;
    AppTestEnv env;
    PlatformRecordStorage records;
    mutable QmlHarness ui{env.scenes.get()};
};

TEST_F(AcademyJourney, AnAcademyWalksItsAthletesFindsOneByNameAndSavesHim)
{
    login(kAcademy, kAcademyPassword, u"buttonLoginAcademia"_s);
    const QString A = u"PanelAcademia"_s;
    ASSERT_TRUE(waitShown(A));
    EXPECT_EQ(textOf(A, u"ifNomeFantasia"_s), u"Academia Tigre Dourado"_s);
    EXPECT_EQ(textOf(A, u"ifCpfCnpjNumero"_s), kAcademy);
    EXPECT_EQ(textOf(A, u"ifCelPhoneTextMask"_s), u"(11)3333-1001"_s);
    EXPECT_EQ(textOf(A, u"ifWebSite"_s), u"tigredourado.example"_s);
    ui.screenshot(u"academy"_s);

    ASSERT_TRUE(clickAndWait(A, u"buttonAlunos"_s));
    ASSERT_TRUE(waitShown(kRecords));
    EXPECT_EQ(textOf(kRecords, u"ifRegZenta"_s), u"ZQ1001"_s);
    EXPECT_EQ(textOf(kRecords, u"ifNome"_s), u"Ana Beatriz Souza"_s);
    EXPECT_EQ(textOf(kRecords, u"ifGrau"_s), u"2 Dan"_s);
    EXPECT_EQ(textOf(kRecords, u"ifCpfNumeroTextMask"_s), DorvelController::userInfo->numeroCPF);
    EXPECT_EQ(textOf(kRecords, u"ifDTNasctoTextMask"_s), DorvelController::userInfo->dtNascto);
    EXPECT_EQ(textOf(kRecords, u"ifCelPhoneTextMask"_s), u"(11)98001-1003"_s);
    EXPECT_TRUE(itemIn(kRecords, u"tgFem"_s)->property("checked").toBool());
    EXPECT_TRUE(QmlHarness::isUsable(itemIn(kRecords, u"fotoAtleta"_s)));
    ui.screenshot(u"academy-athlete"_s);

    const struct
    {
        QString button;
        QString registration;
    } moves[] = {
        {u"buttonProximoAtleta"_s, u"ZQ1003"_s},
        {u"buttonProximoAtleta"_s, u"ZQ1005"_s},
        {u"buttonAnteriorAtleta"_s, u"ZQ1003"_s},
        {u"buttonUltimoAtleta"_s, u"ZQ1021"_s},
        {u"buttonPrimeiroAtleta"_s, u"ZQ1001"_s},
    };
    for (const auto &m : moves) {
        ASSERT_TRUE(clickAndWait(kRecords, m.button));
        EXPECT_TRUE(waitText(kRecords, u"ifRegZenta"_s, m.registration)) << m.registration.toStdString();
    }
    ASSERT_TRUE(clickAndWait(kRecords, u"buttonAnteriorAtleta"_s));
    EXPECT_EQ(answerDialog(), u"Não foi possivel localizar Atletas nesta academia,\n"
                              u"Este é o primeiro atleta da academia."_s);

    // By name: the name typed finds one at once; the list shows all that match.
    auto *ctrl = scene()->panelController<PanelAtletaAcademiaController>(PanelType::PanelAcademiaAtleta);
    ASSERT_NE(ctrl, nullptr);
    ctrl->ifNome()->setText(QString());
    ASSERT_TRUE(typeIn(kRecords, u"ifNome"_s, u"Olívia"_s));
    ASSERT_TRUE(clickAndWait(kRecords, u"buttonLocalizaAtletaNome"_s));
    EXPECT_TRUE(waitText(kRecords, u"ifRegZenta"_s, u"ZQ1015"_s));
    EXPECT_EQ(textOf(kRecords, u"ifNome"_s), u"Olívia Santana Reis"_s);

    ASSERT_TRUE(clickIn(kRecords, u"buttonListaAtletas"_s));
    const QString L = u"PanelListaAlunosLocalizar"_s;
    ASSERT_TRUE(waitShown(L));
    ASSERT_TRUE(typeIn(L, u"ifNomeAtleta"_s, u"%Teixeira%"_s));
    ASSERT_TRUE(clickAndWait(L, u"buttonCarregar"_s));
    ASSERT_TRUE(runUntil([&] { return QmlHarness::isUsable(itemIn(L, u"ButtonEventPlace_0"_s)); }));
    EXPECT_EQ(rowText(L, u"ButtonEventPlace_0"_s), u"Gabriela Teixeira"_s);
    EXPECT_EQ(itemIn(L, u"ButtonEventPlace_1"_s), nullptr);
    ui.screenshot(u"athlete-search"_s);
    ASSERT_TRUE(clickAndWait(L, u"ButtonEventPlace_0"_s));
    ASSERT_TRUE(waitShown(kRecords));
    EXPECT_TRUE(waitText(kRecords, u"ifRegZenta"_s, u"ZQ1007"_s));
    EXPECT_EQ(textOf(kRecords, u"ifNome"_s), u"Gabriela Teixeira"_s);

    // A correction, saved and read back.
    ctrl->ifPeso()->setText(u"62"_s);
    ASSERT_TRUE(clickIn(kRecords, u"tgMasc"_s));
    ASSERT_TRUE(clickAndWait(kRecords, u"buttonSalvarAtleta"_s));
    EXPECT_EQ(answerDialog(), u"Dados gravados com sucesso no sistema."_s);
    ASSERT_TRUE(clickAndWait(kRecords, u"buttonProximoAtleta"_s));
    ASSERT_TRUE(waitText(kRecords, u"ifRegZenta"_s, u"ZQ1009"_s));
    ASSERT_TRUE(clickAndWait(kRecords, u"buttonAnteriorAtleta"_s));
    ASSERT_TRUE(waitText(kRecords, u"ifRegZenta"_s, u"ZQ1007"_s));
    EXPECT_EQ(textOf(kRecords, u"ifPeso"_s), u"62"_s);
    EXPECT_TRUE(itemIn(kRecords, u"tgMasc"_s)->property("checked").toBool());

    ASSERT_TRUE(clickIn(kRecords, u"buttonBack"_s));
    ASSERT_TRUE(waitShown(A));
}

TEST_F(AcademyJourney, ThePaymentAndSelectionPanelsShowTheAcademyAndLeadOn)
{
    login(kAcademy, kAcademyPassword, u"buttonLoginAcademia"_s);
    const QString A = u"PanelAcademia"_s;
    const QString P = u"PanelPagamentoAcademia"_s;
    ASSERT_TRUE(waitShown(A));
    ASSERT_TRUE(clickIn(A, u"buttonPayment"_s));
    ASSERT_TRUE(waitShown(P));
    EXPECT_EQ(textOf(P, u"ifNomeFantasia"_s), u"Academia Tigre Dourado"_s);
    EXPECT_EQ(textOf(P, u"ifAnuidade"_s), u"2025"_s);
    ui.screenshot(u"academy-payments"_s);

    ASSERT_TRUE(clickIn(P, u"buttonInscricao"_s));
    ASSERT_TRUE(waitShown(u"PanelListaAlunos"_s));
    ui.screenshot(u"athlete-selection"_s);
    ASSERT_TRUE(clickIn(u"PanelListaAlunos"_s, u"buttonPagar"_s));
    ASSERT_TRUE(waitShown(u"PanelListaAlunosPag"_s));
    ui.screenshot(u"athlete-selection-payment"_s);
    ASSERT_TRUE(clickAndWait(u"PanelListaAlunosPag"_s, u"buttonCarregar"_s));
    ASSERT_TRUE(waitShown(kRecords));
    EXPECT_EQ(textOf(kRecords, u"ifRegZenta"_s), u"ZQ1001"_s);
    ASSERT_TRUE(clickIn(kRecords, u"buttonBack"_s));
    ASSERT_TRUE(waitShown(A));

    ASSERT_TRUE(clickIn(A, u"buttonReceimentos"_s));
    ASSERT_TRUE(waitShown(u"PanelListaAlunosPagaram"_s));
    ui.screenshot(u"academy-receipts"_s);
    ASSERT_TRUE(clickIn(u"PanelListaAlunosPagaram"_s, u"buttonBack"_s));
    ASSERT_TRUE(waitShown(P));
}

TEST_F(AcademyJourney, AnAthletesPaymentsLeadBackToHisOwnPanel)
{
    login(u"ZQ1003"_s, u"atleta123"_s, u"buttonLoginAtleta"_s);
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
    ASSERT_TRUE(clickIn(u"PanelAtleta"_s, u"buttonPayment"_s));
    ASSERT_TRUE(waitShown(u"PanelPagamentoAtletas"_s));
    EXPECT_FALSE(QmlHarness::isUsable(itemIn(u"PanelPagamentoAtletas"_s, u"buttonPagar"_s)));
    ui.screenshot(u"athlete-payments"_s);
    ASSERT_TRUE(clickIn(u"PanelPagamentoAtletas"_s, u"buttonBack"_s));
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
}

} // namespace

int main(int argc, char **argv)
{
    QmlHost::prepareApplication();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
