// SPDX-License-Identifier: MIT
#include "FrameLoop.h"
#include "QmlHarness.h"
#include "SceneManager.h"
#include "StandInScenes.h"

#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// Each view follows its model and writes user input back into it.
class WidgetViews : public ::testing::Test
{
protected:
    void SetUp() override
    {
        registerTestScenes(scenes);
        ASSERT_TRUE(ui.load());
        scenes.loadSceneNow(kGalleryScene);
        loop.advance(0);
        ctrl = qobject_cast<GalleryController *>(
            static_cast<StandInScene *>(scenes.currentScene())->controller());
        ASSERT_NE(ctrl, nullptr);
        ASSERT_TRUE(QmlHarness::waitFor([this] { return ui.item(u"galleryButton"_s) != nullptr; }));
    }
    void TearDown() override
    {
        EXPECT_TRUE(ui.warnings().isEmpty()) << ui.warnings().join(u'\n').toStdString();
    }
    QQuickItem *item(const QString &name) { return ui.item(name); }
    static bool settle()
    {
        return QmlHarness::waitFor([] { return true; });
    }

    ManualFrameLoop loop;
    SceneManager scenes;
    QmlHarness ui {&scenes};
    GalleryController *ctrl = nullptr;
};

TEST_F(WidgetViews, ButtonPressesReachTheModelOnlyWhileInteractable)
{
    QSignalSpy clicked(ctrl->button, &Button::clicked);
    EXPECT_EQ(item(u"galleryButton"_s)->property("text").toString(), u"Salvar"_s);
    ASSERT_TRUE(ui.click(u"galleryButton"_s));
    EXPECT_EQ(clicked.count(), 1);

    ctrl->button->setInteractable(false);
    EXPECT_FALSE(ui.click(u"galleryButton"_s));
    ctrl->button->setInteractable(true);
    ctrl->button->setVisible(false);
    EXPECT_FALSE(ui.click(u"galleryButton"_s));
    EXPECT_EQ(clicked.count(), 1);
}

TEST_F(WidgetViews, TypingFillsTheFieldModelAndEndsTheEdit)
{
    QSignalSpy changed(ctrl->field, &InputField::valueChanged);
    QSignalSpy ended(ctrl->field, &InputField::endEdit);
    ctrl->field->setMaxLength(6);
    ASSERT_TRUE(ui.typeInto(u"galleryField"_s, u"12345678"_s));
    EXPECT_EQ(ctrl->field->text(), u"123456"_s);
    EXPECT_EQ(changed.count(), 6);
    ASSERT_GE(ended.count(), 1);
    EXPECT_EQ(ended.last().at(0).toString(), u"123456"_s);

    ctrl->field->setText(u"Ana"_s);
    EXPECT_EQ(item(u"galleryField"_s)->property("text").toString(), u"Ana"_s);
}

TEST_F(WidgetViews, ToggleDropdownAndSliderFollowBothWays)
{
    QSignalSpy toggled(ctrl->toggle, &Toggle::valueChanged);
    ASSERT_TRUE(ui.click(u"galleryToggle"_s));
    EXPECT_TRUE(ctrl->toggle->isOn());
    EXPECT_EQ(toggled.count(), 1);
    ctrl->toggle->setIsOn(false);
    EXPECT_FALSE(item(u"galleryToggle"_s)->property("checked").toBool());

    auto *combo = qvariant_cast<QObject *>(item(u"galleryDropdown"_s)->property("comboBox"));
    ASSERT_NE(combo, nullptr);
    ctrl->dropdown->setIndex(2);
    EXPECT_EQ(combo->property("currentIndex").toInt(), 2);
    QMetaObject::invokeMethod(combo, "activated", Q_ARG(int, 1)); // the user picks "Branca"
    EXPECT_EQ(ctrl->dropdown->index(), 1);

    ctrl->slider->setValue(40.0);
    EXPECT_DOUBLE_EQ(item(u"gallerySlider"_s)->property("value").toDouble(), 40.0);
    EXPECT_DOUBLE_EQ(item(u"gallerySlider"_s)->property("to").toDouble(), 100.0);
}

TEST_F(WidgetViews, LabelsImagesGradientsAndListsShowTheirModels)
{
    ctrl->label->setText(u"Linha 1\nLinha 2"_s);
    ctrl->label->setColor(QColor(u"#c8102e"_s));
    settle();
    EXPECT_EQ(item(u"galleryLabel"_s)->property("lineCount").toInt(), 2);
    EXPECT_EQ(item(u"galleryLabel"_s)->property("color").value<QColor>(), QColor(u"#c8102e"_s));

    QImage green(40, 20, QImage::Format_RGB32);
    green.fill(Qt::green);
    ctrl->rawImage->setImage(green);
    ctrl->gradient->setStartColor(Qt::blue);
    ctrl->gradient->setEndColor(Qt::blue);
    for (int i = 0; i < 3; ++i)
        ctrl->list->clone();
    ASSERT_TRUE(QmlHarness::waitFor([this] {
        return item(u"galleryRawImage"_s)->property("status").toInt() == 1 /* Image.Ready */;
    }));

    const QImage shot = ui.window()->grabWindow();
    ui.screenshot(u"widget-gallery"_s);
    const qreal dpr = ui.window()->devicePixelRatio();
    auto pixelAt = [&](const QString &name) {
        QQuickItem *it = item(name);
        const QPointF c = it->mapToScene(QPointF(it->width() / 2, it->height() / 2)) * dpr;
        return shot.pixelColor(c.toPoint());
    };
    EXPECT_EQ(item(u"galleryRawImage"_s)->width(), 40);
    EXPECT_EQ(pixelAt(u"galleryRawImage"_s), QColor(Qt::green));
    EXPECT_EQ(pixelAt(u"galleryGradient"_s), QColor(Qt::blue));

    auto *list = qvariant_cast<QObject *>(item(u"galleryList"_s)->property("listView"));
    ASSERT_TRUE(QmlHarness::waitFor([list] { return list->property("count").toInt() == 4; }));
}

} // namespace
