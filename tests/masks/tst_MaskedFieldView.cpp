// SPDX-License-Identifier: MIT
#include "FrameLoop.h"
#include "InputField.h"
#include "InputFieldMaskCPF.h"
#include "QmlHost.h"

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {
QQuickItem *findByName(QQuickItem *root, const QString &name)
{
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findByName(child, name))
            return found;
    }
    return nullptr;
}
} // namespace

TEST(MaskedFieldViewTest, TypingShowsTheMaskOverTheFieldWhileTheModelKeepsTheDigits)
{
    ManualFrameLoop loop;
    InputField field;
    auto *mask = new InputFieldMaskCPF(&field);
    loop.advanceFrames(1);

    QmlHost host(nullptr);
    QQmlComponent component(host.engine());
    component.setData("import Dorvel\nUiMaskedTextField { objectName: \"cpf\"; width: 360 }",
                      QUrl(u"qrc:/tests/Masked.qml"_s));
    std::unique_ptr<QObject> object(component.createWithInitialProperties(
        {{u"model"_s, QVariant::fromValue(&field)},
         {u"mask"_s, QVariant::fromValue(static_cast<QObject *>(mask))}}));
    ASSERT_TRUE(object) << component.errorString().toStdString();
    auto *view = qobject_cast<QQuickItem *>(object.get());

    QQuickWindow window;
    window.resize(400, 120);
    view->setParentItem(window.contentItem());
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    view->forceActiveFocus();
    ASSERT_TRUE(view->hasActiveFocus());

    // A letter and a twelfth digit are refused by the view.
    for (const char c : "123a456789099")
        if (c)
            QTest::keyClick(&window, c);
    EXPECT_EQ(field.text(), u"12345678909"_s);
    EXPECT_EQ(view->property("text").toString(), u"12345678909"_s);

    QQuickItem *overlay = findByName(view, u"cpfTextMask"_s);
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(overlay->property("text").toString(), u"123.456.789-09"_s);
    // Drawn where the field's own text is, with the field's font; the field's text is invisible.
    EXPECT_EQ(overlay->x(), view->property("leftPadding").toReal());
    EXPECT_EQ(overlay->y(), view->property("topPadding").toReal());
    EXPECT_EQ(overlay->property("font"), view->property("font"));
    EXPECT_EQ(view->property("color").value<QColor>().alpha(), 0);

    // A stored form the mask does not write reaches the view as stored, past the digit filter.
    mask->showStored(u"123456789-09"_s);
    EXPECT_EQ(view->property("text").toString(), u"123456789-09"_s);
    EXPECT_EQ(overlay->property("text").toString(), u"123456789-09"_s);
    EXPECT_TRUE(mask->holdsStoredForm());
    EXPECT_TRUE(host.warningTexts().isEmpty()) << host.warningTexts().join(u'\n').toStdString();
}

int main(int argc, char **argv)
{
    QmlHost::prepareApplication();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
