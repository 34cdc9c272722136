// SPDX-License-Identifier: MIT
// The theme's text colours against the backgrounds they are drawn on: at least 4.5:1 for body
// text and 3:1 for large text (WCAG 2 relative luminance), read from the Theme singleton itself;
// and its type sizes, which follow the application's font.
#include "QmlHost.h"
#include "TextContrast.h"

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQmlEngine>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

using TextContrast::contrast;

struct Pair
{
    const char *text;
    const char *background;
    bool large; // 24 px, or 19 px bold, and up
    const char *where;
};

// Where each pair is drawn; a new text colour or background in the panels belongs here.
const Pair kPairs[] = {
    {"text", "background", false, "panel texts"},
    {"text", "surface", false, "dialogs, cards, fields"},
    {"muted", "background", false, "form captions"},
    {"muted", "surface", false, "captions on cards"},
    {"muted", "cardBackground", false, "card page"},
    {"muted", "photoBackground", false, "\"Sem foto\""},
    {"caption", "white", false, "the card's captions"},
    {"textOnBlue", "blue", false, "headers"},
    {"textOnBlue", "blueDark", false, "buttons"},
    {"textOnBlueMuted", "blue", false, "header subtitles"},
    {"goldOnBlue", "blue", false, "the logo button, the card band"},
    {"goldOnBlue", "blueDark", false, "the card band"},
    {"goldText", "surface", true, "song counts"},
    {"white", "red", false, "red buttons"},
    {"white", "muted", false, "close buttons"},
    {"text", "gold", false, "gold buttons"},
    {"blue", "surface", false, "titles, flat buttons"},
    {"blue", "background", false, "titles"},
    {"blueDark", "background", false, "status lines"},
    {"textDisabled", "disabledFill", false, "buttons not usable yet"},
    {"textDisabled", "background", false, "fields that only show data"},
    {"textDisabled", "surface", false, "fields that only show data"},
    {"text", "cardFace", false, "the card's name"},
    {"muted", "cardFace", false, "the card's registration number"},
    {"caption", "cardFace", false, "the card's captions"},
    {"blue", "cardFace", true, "the card's grade"},
    {"blueDark", "statusBackground", false, "payment status"},
    {"white", "cameraViewport", false, "camera status"},
    {"white", "scoreboardControl", false, "the scoreboard's undo and pause"},
};

std::unique_ptr<QObject> makeThemeHolder(QmlHost &host)
{
    QQmlComponent component(host.engine());
    component.setData("import QtQuick\nimport Dorvel\nQtObject { property QtObject theme: Theme }",
                      QUrl(u"qrc:/tests/ThemeContrast.qml"_s));
    std::unique_ptr<QObject> holder(component.create());
    EXPECT_TRUE(holder) << component.errorString().toStdString();
    return holder;
}

TEST(ThemeContrast, EveryTextColourReadsOnItsBackground)
{
    QmlHost host(nullptr);
    const std::unique_ptr<QObject> holder = makeThemeHolder(host);
    ASSERT_TRUE(holder);
    auto *theme = holder->property("theme").value<QObject *>();
    ASSERT_NE(theme, nullptr);

    for (const Pair &p : kPairs) {
        const auto text = theme->property(p.text).value<QColor>();
        const auto background = theme->property(p.background).value<QColor>();
        ASSERT_TRUE(text.isValid() && background.isValid()) << p.text << " on " << p.background;
        const double needed = p.large ? 3.0 : 4.5;
        EXPECT_GE(contrast(text, background), needed)
            << p.text << " " << text.name().toStdString() << " on " << p.background << " "
            << background.name().toStdString() << " (" << p.where << ")";
    }
}

// A phone's font scale can change while the app runs; the sizes follow, never below their own.
TEST(ThemeSizes, FollowTheApplicationFontAsItChanges)
{
    const QFont original = QGuiApplication::font();
    QFont small = original;
    small.setPixelSize(10);
    QGuiApplication::setFont(small);
    QmlHost host(nullptr);
    const std::unique_ptr<QObject> holder = makeThemeHolder(host);
    ASSERT_TRUE(holder);
    auto *theme = holder->property("theme").value<QObject *>();
    ASSERT_NE(theme, nullptr);
    EXPECT_EQ(theme->property("fontBody").toInt(), 16);

    QFont large = original;
    large.setPixelSize(28);
    QGuiApplication::setFont(large);
    EXPECT_EQ(theme->property("fontBody").toInt(), 32);
    QFont points = original;
    points.setPointSizeF(15.75); // 21 px
    QGuiApplication::setFont(points);
    EXPECT_EQ(theme->property("fontBody").toInt(), 24);
    QGuiApplication::setFont(original);
}

TEST(ThemeContrast, TheMeasureMatchesKnownRatios)
{
    EXPECT_NEAR(contrast(Qt::black, Qt::white), 21.0, 1e-9);
    EXPECT_NEAR(contrast(QColor(u"#777777"_s), Qt::white), 4.48, 0.01);
    EXPECT_NEAR(contrast(QColor(u"#0b3d91"_s), QColor(u"#0b3d91"_s)), 1.0, 1e-9);
}

} // namespace
