// SPDX-License-Identifier: MIT
#include "DorvelScene.h"
#include "FrameLoop.h"
#include "MemorySettingsStore.h"
#include "MessageDialog.h"
#include "MessageDialogCreator.h"
#include "PanelCompeticaoController.h"
#include "PanelJoyStickFichtController.h"
#include "PanelsController.h"
#include "PlatformRecordStorage.h"
#include "QmlHarness.h"
#include "SceneManager.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QGuiApplication>
#include <QHash>
#include <QImage>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <functional>

using namespace Qt::StringLiterals;

namespace {
// Every visible text under `root` that is neither elided nor fitted lies inside the window and
// inside its own item: a label that runs past its box or off screen is named.
QStringList overflowingTexts(QQuickItem *root, const QQuickWindow *window)
{
    QStringList bad;
    const QRectF screen(0, 0, window->width(), window->height());
    std::function<void(QQuickItem *)> walk = [&](QQuickItem *item) {
        if (!item->isVisible() || item->opacity() == 0.0)
            return;
        const QVariant contentWidth = item->property("contentWidth");
        const QString text = item->property("text").toString();
        if (item->inherits("QQuickText") && !text.isEmpty() && item->width() > 0) {
            const bool elided = item->property("elide").toInt() != 0;
            const bool fitted = item->property("fontSizeMode").toInt() != 0;
            const QRectF box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if ((!elided && !fitted && contentWidth.toReal() > item->width() + 1.0)
                || !screen.adjusted(-1, -1, 1, 1).contains(box))
                bad.append(text + u" ("_s + QString::number(contentWidth.toReal()) + u" > "_s
                           + QString::number(item->width()) + u")"_s);
        }
        for (QQuickItem *child : item->childItems())
            walk(child);
    };
    walk(root);
    return bad;
}

// True when the item, as drawn, holds text pixels that stand out from its most common colour (its
// plate or the page behind it): white text on a white page does not.
bool textStandsOut(QmlHarness &ui, const QQuickItem *item)
{
    const QImage shot = ui.window()->grabWindow();
    const qreal dpr = shot.devicePixelRatio();
    const QRect box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()))
                          .toAlignedRect()
                          .adjusted(4, 8, -4, -8);
    const QImage crop = shot.copy(QRect(box.topLeft() * dpr, box.size() * dpr));
    QHash<QRgb, int> counts;
    for (int y = 0; y < crop.height(); ++y)
        for (int x = 0; x < crop.width(); ++x)
            ++counts[crop.pixel(x, y)];
    QRgb common = 0;
    int most = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most)
            most = it.value(), common = it.key();
    int standing = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (std::abs(qGray(it.key()) - qGray(common)) > 100)
            standing += it.value();
    return standing > 20;
}

void resizeTo(QmlHarness &ui, const QString &panel, int w, int h)
{
    ui.window()->resize(w, h);
    QQuickItem *content = ui.window()->contentItem();
    QmlHarness::waitFor([&] {
        return ui.window()->width() == w && ui.window()->height() == h && content->width() == w
            && ui.item(panel)->width() == w;
    });
    // One rendered frame, so that the layouts have settled at the new size.
    ui.window()->grabWindow();
}
} // namespace

// The two fight panels in the real main scene: every model has its view, presses and keys reach
// the handlers, and both panels are captured in portrait and landscape.
TEST(FightPanelsViewTest, SetUpAndScoreboardWorkThroughTheirViews)
{
    ManualFrameLoop loop;
    MemorySettingsStore settings;
    PlatformRecordStorage records;
    SceneManager scenes;
    DorvelScene::registerScene(scenes, [](DorvelScene &scene) {
        scene.setPanelController(PanelType::PanelCompeticao, new PanelCompeticaoController);
        scene.setPanelController(PanelType::PanelJoystickFight, new PanelJoyStickFichtController);
    });
    scenes.loadSceneNow(DorvelScene::kName);
    QmlHarness ui(&scenes);
    ASSERT_TRUE(ui.load());
    loop.advanceFrames(2, 0.02);
    auto *scene = qobject_cast<DorvelScene *>(scenes.currentScene());
    ASSERT_NE(scene, nullptr);
    qDeleteAll(MessageDialogCreator::openDialogs()); // whatever the main scene opened at start

    scene->panelsController()->ShowPanel(PanelType::PanelCompeticao);
    ASSERT_TRUE(
        QmlHarness::waitFor([&] { return QmlHarness::isUsable(ui.item(u"btIniciaLuta"_s)); }));
    for (const QString &name :
         {u"iFNomeAtletaAzul"_s, u"iFTotalRounds"_s, u"iFPontosVitoria"_s, u"btVoltar"_s})
        EXPECT_TRUE(QmlHarness::isUsable(ui.item(name))) << name.toStdString();
    ui.screenshot(u"fight-setup-portrait"_s);
    for (const QString &name : {u"btVoltar"_s, u"btHistorico"_s, u"btIniciaLuta"_s})
        EXPECT_TRUE(textStandsOut(ui, ui.item(name))) << name.toStdString();

    ASSERT_TRUE(ui.click(u"btIniciaLuta"_s));
    auto *board
        = scene->panelController<PanelJoyStickFichtController>(PanelType::PanelJoystickFight);
    ASSERT_TRUE(
        QmlHarness::waitFor([&] { return QmlHarness::isUsable(ui.item(u"btAzulSoco"_s)); }));
    loop.advanceFrames(1, 0.02);
    ASSERT_TRUE(ui.click(u"btAzulChuteGiratorioCabeca"_s));
    ASSERT_TRUE(ui.click(u"btVermelhoSoco"_s));
    // Shortcuts go to the active window only.
    ui.window()->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(ui.window()));
    QTest::keyClick(ui.window(), '2'); // blue kick to the body
    EXPECT_EQ(board->pontosAzul(), 6);
    EXPECT_EQ(board->pontosVermelho(), 1);
    EXPECT_TRUE(QmlHarness::waitFor(
        [&] { return ui.item(u"txAzulPlacar"_s)->property("text").toString() == u"6"_s; }));
    ASSERT_TRUE(ui.click(u"timerCountDown"_s));
    EXPECT_TRUE(board->ehPausa());
    QTest::keyClick(ui.window(), Qt::Key_Space);
    EXPECT_FALSE(board->ehPausa());
    // A referee typing while an announcement is open must not score behind it.
    MessageDialog *notice = MessageDialogCreator::ShowMessageDialog(u""_s, u"Intervalo"_s, u"Ok"_s);
    loop.advanceFrames(1, 0.02);
    QTest::keyClick(ui.window(), '1');
    QTest::keyClick(ui.window(), Qt::Key_Space);
    EXPECT_EQ(board->pontosAzul(), 6);
    EXPECT_FALSE(board->ehPausa());
    notice->Close();
    loop.advanceFrames(2, 0.02);
    QTest::keyClick(ui.window(), '1');
    EXPECT_EQ(board->pontosAzul(), 7);
    // What a screen reader hears: each control by name, in Portuguese, the sides by colour,
    // and the latest score as an announcement.
    QAccessible::setActive(true);
    const QList<std::pair<QString, QString>> spoken {
        {u"btAzulSoco"_s, u"Soco +1, azul"_s},
        {u"btVermelhoFalta"_s, u"Falta (+1), vermelho"_s},
        {u"btAzulDesfazer"_s, u"Desfazer a última ação do azul"_s},
        {u"btPausa"_s, u"Pausar o relógio"_s},
        {u"txVermelhoPlacar"_s, u"Placar vermelho: 1"_s},
        {u"txAzulNome"_s, u"Azul: Azul"_s},
        {u"sideVermelho"_s, u"Vermelho"_s},
        {u"screenReaderAnnouncement"_s, u"Azul 7, Vermelho 1"_s},
    };
    for (const auto &[name, expected] : spoken) {
        QAccessibleInterface *a = QAccessible::queryAccessibleInterface(ui.item(name));
        ASSERT_NE(a, nullptr) << name.toStdString();
        EXPECT_EQ(a->text(QAccessible::Name), expected) << name.toStdString();
    }

    QQuickItem *boardView = ui.item(u"PanelJoystickFight"_s);
    EXPECT_EQ(overflowingTexts(boardView, ui.window()).join(u'|').toStdString(), "");
    ui.screenshot(u"fight-scoreboard-portrait"_s);
    resizeTo(ui, u"PanelJoystickFight"_s, 892, 412);
    EXPECT_EQ(overflowingTexts(boardView, ui.window()).join(u'|').toStdString(), "");
    ui.screenshot(u"fight-scoreboard-landscape"_s);
    resizeTo(ui, u"PanelJoystickFight"_s, 360, 640);
    EXPECT_EQ(overflowingTexts(boardView, ui.window()).join(u'|').toStdString(), "");
    // The score digits fill most of the height their half leaves them.
    QQuickItem *score = ui.item(u"txAzulPlacar"_s);
    EXPECT_GT(score->property("contentHeight").toReal(), score->height() * 0.6);
    ui.screenshot(u"fight-scoreboard-360x640"_s);
    EXPECT_TRUE(ui.warnings().isEmpty()) << ui.warnings().join(u'\n').toStdString();

    // 7-1, then two spinning head kicks: a lead of 14 ends the fight on the gap.
    ASSERT_TRUE(ui.click(u"btAzulChuteGiratorioCabeca"_s));
    ASSERT_TRUE(ui.click(u"btAzulChuteGiratorioCabeca"_s));
    ASSERT_TRUE(board->lutaEncerrada());
    ASSERT_EQ(MessageDialogCreator::openDialogs().size(), 1);
    MessageDialogCreator::openDialogs().first()->buttonOk()->click();
    loop.advanceFrames(2, 0.02);
    ASSERT_TRUE(
        QmlHarness::waitFor([&] { return QmlHarness::isUsable(ui.item(u"btNovaLuta"_s)); }));
    EXPECT_EQ(ui.item(u"txResultadoDecisao"_s)->property("text").toString(),
              u"Vitória por diferença de pontos"_s);
    ui.screenshot(u"fight-result-360x640"_s);
    resizeTo(ui, u"PanelJoystickFight"_s, 412, 892);
    ui.screenshot(u"fight-result-portrait"_s);
    ASSERT_TRUE(ui.click(u"btVerPlacar"_s));
    ASSERT_TRUE(
        QmlHarness::waitFor([&] { return QmlHarness::isUsable(ui.item(u"btResultado"_s)); }));
    ASSERT_TRUE(ui.click(u"btResultado"_s));
    ASSERT_TRUE(
        QmlHarness::waitFor([&] { return QmlHarness::isUsable(ui.item(u"btNovaLuta"_s)); }));
    ASSERT_TRUE(ui.click(u"btNovaLuta"_s));
    EXPECT_FALSE(board->lutaEncerrada());
    EXPECT_EQ(board->pontosAzul(), 0);
    resizeTo(ui, u"PanelJoystickFight"_s, 892, 412);
    EXPECT_TRUE(ui.warnings().isEmpty()) << ui.warnings().join(u'\n').toStdString();

    ASSERT_TRUE(ui.click(u"btBack"_s));
    EXPECT_EQ(scene->panelsController()->GetCurrentPanel(), PanelType::PanelCompeticao);
    ASSERT_TRUE(
        QmlHarness::waitFor([&] { return QmlHarness::isUsable(ui.item(u"btIniciaLuta"_s)); }));
    resizeTo(ui, u"PanelCompeticao"_s, 892, 412);
    ui.screenshot(u"fight-setup-landscape"_s);
    ASSERT_TRUE(ui.click(u"btHistorico"_s));
    ASSERT_TRUE(
        QmlHarness::waitFor([&] { return QmlHarness::isUsable(ui.item(u"btExportarCsv"_s)); }));
    resizeTo(ui, u"PanelCompeticao"_s, 360, 640);
    ui.screenshot(u"fight-history-360x640"_s);
    ASSERT_TRUE(ui.click(u"btFecharHistorico"_s));

    // Rounds won one by one, with long names: the round results on the board, and a tied round
    // left to the table.
    auto *setup = scene->panelController<PanelCompeticaoController>(PanelType::PanelCompeticao);
    setup->ddRegra()->setIndex(1);
    setup->iFDuracaoRound()->setText(u"1"_s);
    setup->iFDuracaoIntervalo()->setText(u"1"_s);
    setup->iFNomeAtletaAzul()->setText(u"Maria Eduarda Albuquerque Nogueira"_s);
    setup->iFNomeAtletaVermelho()->setText(u"Ana Beatriz Vasconcelos Sampaio"_s);
    ASSERT_TRUE(ui.click(u"btIniciaLuta"_s));
    ASSERT_TRUE(
        QmlHarness::waitFor([&] { return QmlHarness::isUsable(ui.item(u"btAzulSoco"_s)); }));
    ASSERT_TRUE(ui.click(u"btAzulChuteGiratorioCabeca"_s));
    loop.advanceFrames(52, 0.02);
    ASSERT_EQ(MessageDialogCreator::openDialogs().size(), 1);
    MessageDialogCreator::openDialogs().first()->buttonOk()->click();
    loop.advanceFrames(50, 0.02);
    ASSERT_EQ(MessageDialogCreator::openDialogs().size(), 1); // "Lutar"
    MessageDialogCreator::openDialogs().first()->buttonOk()->click();
    loop.advanceFrames(53, 0.02);
    ASSERT_EQ(MessageDialogCreator::openDialogs().size(), 1); // round 2 tied
    MessageDialogCreator::openDialogs().first()->buttonOk()->click();
    loop.advanceFrames(2, 0.02);
    ASSERT_TRUE(
        QmlHarness::waitFor([&] { return QmlHarness::isUsable(ui.item(u"btDecisaoAzul"_s)); }));
    // A cut name is still whole for a screen reader.
    QAccessibleInterface *name = QAccessible::queryAccessibleInterface(ui.item(u"txAzulNome"_s));
    EXPECT_EQ(name->text(QAccessible::Name), u"Azul: Maria Eduarda Albuquerque Nogueira"_s);
    ui.screenshot(u"fight-decision-360x640"_s);
    resizeTo(ui, u"PanelJoystickFight"_s, 892, 412);
    ui.screenshot(u"fight-decision-landscape"_s);
    ASSERT_TRUE(ui.click(u"btDecisaoAzul"_s));
    ASSERT_EQ(MessageDialogCreator::openDialogs().size(), 1);
    MessageDialogCreator::openDialogs().first()->buttonOk()->click();
    loop.advanceFrames(2, 0.02);
    ASSERT_TRUE(
        QmlHarness::waitFor([&] { return QmlHarness::isUsable(ui.item(u"btVerPlacar"_s)); }));
    ASSERT_TRUE(ui.click(u"btVerPlacar"_s));
    QmlHarness::waitFor([&] { return QmlHarness::isUsable(ui.item(u"btResultado"_s)); });
    EXPECT_EQ(
        overflowingTexts(ui.item(u"PanelJoystickFight"_s), ui.window()).join(u'|').toStdString(),
        "");
    ui.screenshot(u"fight-rounds-landscape"_s);
    EXPECT_TRUE(ui.warnings().isEmpty()) << ui.warnings().join(u'\n').toStdString();
}

int main(int argc, char **argv)
{
    QmlHost::prepareApplication();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
