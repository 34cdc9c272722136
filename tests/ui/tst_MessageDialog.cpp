// SPDX-License-Identifier: MIT
#include "Behaviour.h"
#include "FrameLoop.h"
#include "MessageDialogCreator.h"
#include "Scene.h"
#include "SceneManager.h"

#include <QPointer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

class TickCounter : public Behaviour
{
public:
    int ticks = 0;
    void fixedUpdate(double) override { ++ticks; }
};

class MessageDialogs : public ::testing::Test
{
protected:
    void TearDown() override
    {
        // Nothing may leak into the next test: every dialog is gone once closed and destroyed.
        for (MessageDialog *d : MessageDialogCreator::openDialogs())
            d->Close();
        loop.advance(1.0);
        EXPECT_TRUE(MessageDialogCreator::openDialogs().isEmpty());
    }

    MessageDialog *okDialog(std::function<void()> onOk = {})
    {
        return MessageDialogCreator::ShowMessageDialog(u"DorvelSystem"_s, u"Mensagem"_s, u"Ok"_s,
                                                       std::move(onOk));
    }

    ManualFrameLoop loop;
};

struct LayoutCase
{
    const char *name;
    std::function<MessageDialog *()> open;
    bool ok, close, yes, no;
};

TEST_F(MessageDialogs, EachLayoutShowsItsButtonsAndTexts)
{
    const LayoutCase cases[] = {
        {"ok", [] { return MessageDialogCreator::ShowMessageDialog(u"T"_s, u"M"_s, u"Ok"_s); },
         true, false, false, false},
        {"close",
         [] {
             return MessageDialogCreator::ShowMessageDialog(u"T"_s, u"M"_s,
                                                            MessageDialog::OnClickClose {});
         },
         false, true, false, false},
        {"confirm+close",
         [] {
             return MessageDialogCreator::ShowMessageDialog(u"T"_s, u"M"_s, u"Sim"_s, u"Não"_s, {},
                                                            {}, true);
         },
         false, true, true, true},
        {"confirm",
         [] {
             return MessageDialogCreator::ShowMessageDialog(u"T"_s, u"M"_s, u"Sim"_s, u"Não"_s, {},
                                                            {}, false);
         },
         false, false, true, true},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        MessageDialog *d = c.open();
        EXPECT_EQ(d->textTitle()->text(), u"T"_s);
        EXPECT_EQ(d->textMessage()->text(), u"M"_s);
        EXPECT_EQ(d->buttonOk()->isVisible(), c.ok);
        EXPECT_EQ(d->buttonClose()->isVisible(), c.close);
        EXPECT_EQ(d->buttonConfirmationTrue()->isVisible(), c.yes);
        EXPECT_EQ(d->buttonConfirmationFalse()->isVisible(), c.no);
        if (c.ok) {
            EXPECT_EQ(d->textButtonOk()->text(), u"Ok"_s);
        }
        if (c.yes) {
            EXPECT_EQ(d->textButtonConfirmationTrue()->text(), u"Sim"_s);
            EXPECT_EQ(d->textButtonConfirmationFalse()->text(), u"Não"_s);
        }
        d->Close();
    }
}

TEST_F(MessageDialogs, TheClockStandsStillWhileOpenAndComesBackNeverAtZero)
{
    struct Case
    {
        double before;
        double after;
    } cases[] = {{1.0, 1.0}, {0.5, 0.5}, {2.0, 2.0}, {0.0, 1.0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.before);
        loop.setTimeScale(c.before);
        MessageDialog *d = okDialog();
        EXPECT_EQ(loop.timeScale(), 0.0);
        EXPECT_FLOAT_EQ(MessageDialogCreator::originalTimeScale, float(c.before));
        d->buttonOk()->click();
        EXPECT_DOUBLE_EQ(loop.timeScale(), c.after);
    }
}

TEST_F(MessageDialogs, ClosingOneOfTwoOpenDialogsRestartsTheClock)
{
    loop.setTimeScale(0.5);
    MessageDialog *first = okDialog();
    MessageDialog *second = okDialog(); // records the 0 left by the first
    EXPECT_EQ(MessageDialogCreator::openDialogs(), (QList<MessageDialog *> {first, second}));

    second->OnButtonOkClicked();
    EXPECT_DOUBLE_EQ(loop.timeScale(), 1.0);
    EXPECT_EQ(MessageDialogCreator::openDialogs(), QList<MessageDialog *> {first});
}

TEST_F(MessageDialogs, TheCallbackRunsFirstWithTheClockStillStopped)
{
    double scaleSeen = -1;
    bool listedDuringCallback = false;
    MessageDialog *d = nullptr;
    d = okDialog([&] {
        scaleSeen = loop.timeScale();
        listedDuringCallback = MessageDialogCreator::openDialogs().contains(d);
    });
    d->buttonOk()->click();
    EXPECT_EQ(scaleSeen, 0.0);
    EXPECT_TRUE(listedDuringCallback);
    EXPECT_EQ(loop.timeScale(), 1.0);
}

TEST_F(MessageDialogs, EachButtonRunsOnlyItsOwnCallbackOnce)
{
    int yes = 0, no = 0, closed = 0;
    MessageDialog *d = MessageDialogCreator::ShowMessageDialog(
        u"T"_s, u"M"_s, u"Sim"_s, u"Não"_s, [&] { ++yes; }, [&] { ++no; }, true);
    d->buttonConfirmationTrue()->click();
    d->buttonConfirmationTrue()->click(); // a double tap
    d->buttonConfirmationFalse()->click(); // already closed
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(no, 0);

    MessageDialog *c = MessageDialogCreator::ShowMessageDialog(u"T"_s, u"M"_s, [&] { ++closed; });
    c->buttonClose()->click();
    EXPECT_EQ(closed, 1);
}

TEST_F(MessageDialogs, ADialogWithoutCallbackOnlyCloses)
{
    MessageDialog *d = okDialog();
    d->buttonOk()->click();
    EXPECT_TRUE(d->isClosed());
    EXPECT_TRUE(MessageDialogCreator::openDialogs().isEmpty());
    EXPECT_EQ(loop.timeScale(), 1.0);
}

TEST_F(MessageDialogs, IsDestroyedATenthOfASecondOfScaledTimeAfterClosing)
{
    loop.setTimeScale(0.5);
    QPointer<MessageDialog> d = okDialog();
    d->buttonOk()->click();
    loop.advance(0.18); // 0.09 s of scaled time
    EXPECT_FALSE(d.isNull());
    loop.advance(0.04);
    EXPECT_TRUE(d.isNull());

    // With another dialog holding the clock, the closed one waits.
    loop.setTimeScale(1.0);
    QPointer<MessageDialog> a = okDialog();
    QPointer<MessageDialog> b = okDialog();
    a->buttonOk()->click();
    // b is still open; a third dialog stops the clock again before a's delay ran.
    QPointer<MessageDialog> c = okDialog();
    loop.advance(1.0);
    EXPECT_FALSE(a.isNull());
    c->buttonOk()->click();
    b->buttonOk()->click();
    loop.advance(0.2);
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
}

TEST_F(MessageDialogs, FixedTicksStopWhileADialogIsOpen)
{
    TickCounter counter;
    loop.advance(0.1);
    const int before = counter.ticks;
    EXPECT_EQ(before, 5);

    MessageDialog *d = okDialog();
    loop.advance(1.0);
    EXPECT_EQ(counter.ticks, before);

    d->buttonOk()->click();
    loop.advance(0.1);
    EXPECT_EQ(counter.ticks, before + 5);
}

TEST_F(MessageDialogs, BelongToTheSceneAndDieWithItWithoutFreezingTheClock)
{
    SceneManager scenes;
    scenes.registerScene(u"A"_s, [](QObject *p) { return new Scene(u"A"_s, QUrl(), p); });
    scenes.registerScene(u"B"_s, [](QObject *p) { return new Scene(u"B"_s, QUrl(), p); });
    scenes.loadSceneNow(u"A"_s);

    QPointer<MessageDialog> d = okDialog();
    EXPECT_EQ(d->parent(), scenes.currentScene());
    scenes.loadSceneNow(u"B"_s);
    EXPECT_TRUE(d.isNull());
    EXPECT_TRUE(MessageDialogCreator::openDialogs().isEmpty());
    EXPECT_EQ(loop.timeScale(), 1.0);
}

} // namespace
