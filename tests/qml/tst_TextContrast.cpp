// SPDX-License-Identifier: MIT
#include "TextContrast.h"

#include <QCoreApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

// A small screen with the faults the check is for, beside the look-alikes it must let pass.
TEST(TextContrast, FindsTextInTheColourOfWhatIsBehindIt)
{
    QQmlEngine engine;
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import QtQuick.Controls.Material
        Rectangle {
            width: 400; height: 400; color: "#f4f6fb"
            Column {
                Button { objectName: "whiteOnWhite"; text: "Voltar"; Material.background: "#ffffff"; Material.foreground: "#ffffff" }
                Button { objectName: "readable"; text: "Entrar"; Material.background: "#0b3d91"; Material.foreground: "#ffffff" }
                Text { objectName: "lightOnPanel"; text: "quase invisível"; color: "#f0f2f8" }
                Rectangle {
                    width: 200; height: 40; color: "#0b3d91"
                    Text { objectName: "onItsCard"; text: "no cartão"; color: "#ffffff" }
                }
                Rectangle {
                    width: 200; height: 40; color: "#0b3d91"
                    Item { anchors.fill: parent; Text { objectName: "blueOnBlue"; text: "azul"; color: "#0b3d91" } }
                }
                Item {
                    width: 200; height: 40
                    Image { anchors.fill: parent; source: "nada.png" }
                    Rectangle { anchors.fill: parent; gradient: Gradient { GradientStop { position: 0; color: "white" } } }
                    Text { objectName: "onAPicture"; text: "sobre imagem"; color: "#ffffff" }
                }
                Text { objectName: "hidden"; visible: false; text: "escondido"; color: "#f4f6fb" }
            }
        }
    )",
                      QUrl(u"qrc:/contrast-fixture.qml"_s));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();
    auto *item = qobject_cast<QQuickItem *>(root.get());
    ASSERT_NE(item, nullptr);
    // In a window, so the column lays its rows out.
    QQuickWindow window;
    window.resize(400, 400);
    item->setParentItem(window.contentItem());
    window.show();
    auto *last = item->findChild<QQuickItem *>(u"onAPicture"_s);
    ASSERT_NE(last, nullptr);
    for (int i = 0; i < 1000 && last->parentItem()->y() <= 0; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_GT(last->parentItem()->y(), 0);

    const QStringList found = TextContrast::unreadable(item);
    const QString all = found.join(u'\n');
    EXPECT_EQ(found.size(), 3) << all.toStdString();
    EXPECT_TRUE(all.contains(u"whiteOnWhite \"Voltar\""_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"lightOnPanel"_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"blueOnBlue"_s)) << all.toStdString();
}
