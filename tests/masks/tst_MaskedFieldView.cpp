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

TEST(MaskedFieldViewTest, TheFieldShowsAndReadsTheDisplayFormWhileTheModelKeepsTheDigits)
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
    const auto shown = [view] { return view->property("text").toString(); };
    const auto cursor = [view] { return view->property("cursorPosition").toInt(); };

    // A letter, a typed separator and a twelfth digit are refused.
    for (const char c : "123a.456789099")
        if (c)
            QTest::keyClick(&window, c);
    EXPECT_EQ(field.text(), u"12345678909"_s);
    EXPECT_EQ(shown(), u"123.456.789-09"_s);
    EXPECT_EQ(cursor(), 14);
    EXPECT_GT(view->property("color").value<QColor>().alpha(), 0);
    // Editing inside the number: the cursor stays after the same digit as the mask moves the
    // separators around it.
    view->setProperty("cursorPosition", 5); // after "123.4"
    QTest::keyClick(&window, Qt::Key_Backspace);
    EXPECT_EQ(field.text(), u"1235678909"_s);
    EXPECT_EQ(shown(), u"123.567.890-9"_s);
    EXPECT_EQ(cursor(), 3);
    QTest::keyClick(&window, '4');
    EXPECT_EQ(field.text(), u"12345678909"_s);
    EXPECT_EQ(shown(), u"123.456.789-09"_s);
    EXPECT_EQ(cursor(), 5);

    // A value filled by code shows in its display form too.
    field.setText(u"98765432100"_s);
    EXPECT_EQ(shown(), u"987.654.321-00"_s);
    QQuickItem *byName = findByName(view, u"cpfTextMask"_s);
    ASSERT_NE(byName, nullptr);
    EXPECT_EQ(byName->property("text").toString(), u"987.654.321-00"_s);

    // A stored form the mask does not write reaches the view as stored, past the digit filter.
    mask->showStored(u"123456789-09"_s);
    EXPECT_EQ(shown(), u"123456789-09"_s);
    EXPECT_EQ(byName->property("text").toString(), u"123456789-09"_s);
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
