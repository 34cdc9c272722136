// SPDX-License-Identifier: MIT
// The app at twice the platform's font size on the phone-sized window: every panel still shows
// each text whole (wrapped, or within reach of a scroll), and screenshots of the athlete panel,
// both sides of the card and the scoreboard go to <build>/screenshots/large-text-*.png.
#include "DesktopJourney.h"
#include "MessageDialog.h"
#include "MessageDialogCreator.h"
#include "PanelType.h"

#include <QFont>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QQuickItem>
#include <QQuickWindow>

using namespace Qt::StringLiterals;

namespace {

class LargeText : public DesktopJourney
{
protected:
    void SetUp() override
    {
        m_font = QGuiApplication::font();
        QFont large = m_font;
        large.setPixelSize(28); // twice the platform's normal 14 px body text
        QGuiApplication::setFont(large);
        DesktopJourney::SetUp();
    }

    void TearDown() override
    {
        DesktopJourney::TearDown();
        QGuiApplication::setFont(m_font);
    }

    static bool inFlickable(const QQuickItem *item)
    {
        for (const QQuickItem *p = item->parentItem(); p; p = p->parentItem()) {
            if (p->inherits("QQuickFlickable"))
                return true;
        }
        return false;
    }

    // Texts that are cut (elided, or drawn past the window where no scrolling reaches them).
    QStringList cutTexts(const QString &panel) const
    {
        QStringList problems;
        QQuickItem *root = ui.item(panel);
        if (!root)
            return {u"no panel "_s + panel};
        // A message's texts stay on its card; a panel's on the window.
        QRectF window(0, 0, ui.window()->width(), ui.window()->height());
        for (QQuickItem *i : ui.host().allItems()) {
            if (i->objectName() == u"dialogCard"_s && root->isAncestorOf(i))
                window = i->mapRectToScene(QRectF(0, 0, i->width(), i->height()));
        }
        for (QQuickItem *item : ui.host().allItems()) {
            if (!item->inherits("QQuickText") || !item->isVisible() || !root->isAncestorOf(item))
                continue;
            const QString text = item->property("text").toString().trimmed();
            if (text.isEmpty() || item->width() <= 0 || item->height() <= 0)
                continue;
            const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
            if (item->property("truncated").toBool())
                problems.append(u"cut short: "_s + text);
            else if (r.left() < window.left() - 1 || r.right() > window.right() + 1)
                problems.append(u"past the side of the window: "_s + text);
            else if (!inFlickable(item)
                     && (r.top() < window.top() - 1 || r.bottom() > window.bottom() + 1))
                problems.append(u"below the window with nothing to scroll: "_s + text);
        }
        return problems;
    }

    void expectWhole(const QString &panel)
    {
        // Layouts settle over a few frames after a panel or message appears.
        runUntil([&] { return cutTexts(panel).isEmpty(); }, 3000);
        const QStringList problems = cutTexts(panel);
        if (!problems.isEmpty())
            ui.screenshot(u"large-text-cut-"_s + panel);
        EXPECT_TRUE(problems.isEmpty())
            << panel.toStdString() << ":\n  " << problems.join(u"\n  "_s).toStdString();
    }

    QFont m_font;
};

TEST_F(LargeText, EveryPanelShowsItsTextsWholeAtTwiceTheFontSize)
{
    startApp();
    ASSERT_TRUE(waitShown(u"PanelUsageTerms"_s));
    expectWhole(u"PanelUsageTerms"_s);
    ASSERT_TRUE(clickIn(u"PanelUsageTerms"_s, u"tgUsageTerms"_s));
    ASSERT_TRUE(press(u"PanelUsageTerms"_s, u"buttonNext"_s));
    ASSERT_TRUE(waitShown(u"PanelMenuActions"_s));
    ASSERT_TRUE(
        runUntil([this] { return QmlHarness::isUsable(ui.item(u"ButtonEventPlace_0"_s)); }));
    expectWhole(u"PanelMenuActions"_s);

    // A message, its title one long word.
    MessageDialogCreator::ShowMessageDialog(
        u"DorvelSystem"_s, u"Este CPF: 123.456.789-10 não me parece ser válido !"_s, u"Ok"_s, {});
    ASSERT_TRUE(runUntil([this] { return QmlHarness::isUsable(ui.item(u"messageDialog0"_s)); }));
    expectWhole(u"messageDialog0"_s);
    closeDialogs();

    logIn(u"ZQ1007"_s, kAthletePassword, u"buttonLoginAtleta"_s);
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
    ui.screenshot(u"large-text-athlete"_s);
    expectWhole(u"PanelAtleta"_s);

    const QMetaEnum types = QMetaEnum::fromType<PanelType>();
    for (int i = 0; i < types.keyCount(); ++i) {
        const auto type = PanelType(types.value(i));
        if (type == PanelType::PanelUsageTerms || type == PanelType::PanelAtleta
            || type == PanelType::PanelLoading)
            continue;
        showPanel(type);
        const QString name = QString::fromLatin1(types.key(i));
        if (type == PanelType::PanelJoystickFight) {
            closeDialogs();
            ui.screenshot(u"large-text-scoreboard"_s);
        }
        expectWhole(name);
    }
}

TEST_F(LargeText, BothSidesOfTheCardShowEveryTextWhole)
{
    acceptUsageTerms();
    startApp();
    logIn(u"ZQ1017"_s, kAthletePassword, u"buttonControleJoyStick"_s);
    ASSERT_TRUE(waitShown(u"PanelCartaoAtleta"_s));
    ui.screenshot(u"large-text-card"_s);
    expectWhole(u"PanelCartaoAtleta"_s);
    showPanel(PanelType::PanelCartaoFrente);
    ASSERT_TRUE(waitShown(u"PanelCartaoFrente"_s));
    ui.screenshot(u"large-text-card-front"_s);
    expectWhole(u"PanelCartaoFrente"_s);
}

} // namespace
