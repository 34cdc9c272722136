// SPDX-License-Identifier: MIT
// The overlay under stress, through the real QML against the real dorvel-server: dialogs that
// open over each other (one of them because the first took the focus from a field whose check
// then failed) and a window turned between portrait and landscape while they are open. Any QML
// warning fails the journey, at each step, not only at its end.
#include "AppInfo.h"
#include "AppJourney.h"
#include "DorvelScene.h"
#include "MessageDialogCreator.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

class OverlayJourney : public AppJourney
{
protected:
    void expectNoWarnings(const char *step)
    {
        EXPECT_TRUE(ui.warnings().isEmpty()) << step << ":\n"
                                             << ui.warnings().join(u'\n').toStdString();
    }

    // Each size in turn, drawn: a frame after the window took the size is one its layouts
    // were laid out for.
    void turnWindow()
    {
        QQuickWindow *window = ui.window();
        int frames = 0;
        const QMetaObject::Connection counting
            = QObject::connect(window, &QQuickWindow::frameSwapped, [&frames] { ++frames; });
        for (const QSize size :
             {QSize(892, 412), QSize(412, 892), QSize(640, 480), QSize(412, 892)}) {
            window->resize(size);
            EXPECT_TRUE(runUntil([&] { return window->contentItem()->size() == QSizeF(size); }));
            const int before = frames;
            window->update();
            EXPECT_TRUE(runUntil([&] { return frames > before; })) << "no frame drawn";
        }
        QObject::disconnect(counting);
    }
};

} // namespace

TEST_F(OverlayJourney, DialogsStackOverAFieldCheckAndTheWindowTurnsWithoutAWarning)
{
    startApp();
    logIn(u"ZQ1007"_s, kAthletePassword, u"buttonLoginAtleta"_s);
    ASSERT_TRUE(waitShown(u"PanelAtleta"_s));

    // A wrong CPF typed and not yet left, when a message arrives (as a server's reply would):
    // the message takes the focus, the field's check fails, and its own message opens on top.
    QQuickItem *cpf = itemIn(u"PanelAtleta"_s, u"ifCpfNumero"_s);
    ASSERT_TRUE(QmlHarness::isUsable(cpf));
    bringIntoView(cpf);
    cpf->forceActiveFocus();
    QTest::keyClick(ui.window(), Qt::Key_A, Qt::ControlModifier);
    ui.typeKeys(u"123"_s);
    MessageDialogCreator::ShowMessageDialog(AppInfo::appName, u"Mensagem do servidor."_s, u"Ok"_s);
    ASSERT_TRUE(runUntil([] { return MessageDialogCreator::openDialogs().size() == 2; }));
    // The newest takes the focus once the overlay has drawn it.
    ASSERT_TRUE(runUntil([this] {
        return ui.window()->activeFocusItem() == itemIn(u"messageDialog1"_s, u"buttonOk"_s);
    }));
    expectNoWarnings("dialogs stacked over a field check");

    turnWindow();
    expectNoWarnings("window turned with two dialogs open");

    // Both answered, newest first, each with its own text.
    EXPECT_EQ(textOf(u"messageDialog1"_s, u"textMessage"_s),
              u"Este CPF: 123 não me parece ser válido !"_s);
    ASSERT_TRUE(clickIn(u"messageDialog1"_s, u"buttonOk"_s));
    ASSERT_TRUE(runUntil([] { return MessageDialogCreator::openDialogs().size() == 1; }));
    EXPECT_EQ(answerDialog(), u"Mensagem do servidor."_s);
    expectNoWarnings("dialogs answered");

    // The main panels turn too, with nothing open.
    for (const QString &panel : {u"PanelAtleta"_s}) {
        ASSERT_TRUE(waitShown(panel));
        turnWindow();
    }
    ASSERT_TRUE(clickIn(u"PanelAtleta"_s, u"buttonBack"_s));
    turnWindow();
    expectNoWarnings("panels turned");
}
