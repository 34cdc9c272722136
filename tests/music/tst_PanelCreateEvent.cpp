// SPDX-License-Identifier: MIT
// The event creation view against a scripted server: its buttons, the exact requests, the
// search over a temporary music folder and the upload's status line.
#include "MusicFixture.h"
#include "PanelCreateEventController.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const QString kServlet = u"/WebKeltService/ServLet"_s;

class CreateEvent : public MusicFixture
{
protected:
    CreateEvent() { showView(u"PanelCreateEvent"_s, &ctrl); }

    // Which of back, send, search and create are usable after the next tick.
    QList<bool> buttons()
    {
        env.loop.advanceFrames(1);
        return {ctrl.buttonBack()->isInteractable(), ctrl.buttonSendSong()->isInteractable(),
                ctrl.buttonSearchSong()->isInteractable(),
                ctrl.buttonCreateEvent()->isInteractable()};
    }
    void search()
    {
        ctrl.buttonSearchSong()->click();
        EXPECT_TRUE(ctrl.isSearching());
        EXPECT_TRUE(busy());
        for (int i = 0; ctrl.isSearching() && i < 100000; ++i)
            env.loop.advanceFrames(1);
        EXPECT_FALSE(ctrl.isSearching());
        env.loop.advanceFrames(1); // the last folder report lands
    }

    PanelCreateEventController ctrl;
};

TEST_F(CreateEvent, TheButtonsFollowTheNameAndAPendingCreation)
{
    using B = QList<bool>;
    EXPECT_EQ(buttons(), (B {true, false, true, false}));
    ctrl.ifEventName()->setText(u"   "_s);
    EXPECT_EQ(buttons(), (B {true, false, true, false}));
    ctrl.ifEventName()->setText(u"Festa Junina "_s);
    EXPECT_EQ(buttons(), (B {true, false, true, true}));

    server.enqueue(ScriptedHttpReply::stall());
    ctrl.buttonCreateEvent()->click();
    ASSERT_TRUE(waitForRequests(1));
    EXPECT_EQ(
        target(0),
        kServlet
            + u"?ACTION=SET_ESTABELECIMENTO_MOBILE&USER_ID=%23sess%231&ENT_NAME=Festa%20Junina%20"_s);
    EXPECT_EQ(buttons(), (B {false, false, false, false}));
    ticks(5);
    EXPECT_EQ(buttons(), (B {false, false, false, false}));
    EXPECT_TRUE(MessageDialogCreator::openDialogs().isEmpty());
    server.releaseStalled();
}

TEST_F(CreateEvent, EveryCreationReplyBringsTheButtonsBackAndARefusalSaysWhy)
{
    struct Case
    {
        QList<ScriptedHttpReply> replies;
        QString dialog;
    };
    QList<ScriptedHttpReply> drops(5, ScriptedHttpReply::drop());
    const QList<Case> cases = {
        {{ScriptedHttpReply::ok("STATUS=SUCCESS&ENT_ID=7")},
         u"Evento Criado com Sucesso.|DorvelSystem"_s},
        {{ScriptedHttpReply::ok("STATUS=FAIL&ERROR=você já tem um evento com esse nome")},
         u"Não foi possivel criar seu evento com esse nome.\nvocê já tem um evento com esse nome.|DorvelSystem"_s},
        {{ScriptedHttpReply::ok("<html>oops</html>")},
         u"Não foi possivel criar seu evento com esse nome.\n.|DorvelSystem"_s},
        {drops,
         u"Não foi possivel criar seu evento com esse nome.\no servidor não pôde ser alcançado.\nPor favor verifique sua conexão.|DorvelSystem"_s},
    };
    ctrl.ifEventName()->setText(u"Festa"_s);
    buttons();
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dialog.toStdString());
        for (const auto &r : c.replies)
            server.enqueue(r);
        ctrl.buttonCreateEvent()->click();
        ASSERT_TRUE(waitForDialog());
        EXPECT_EQ(dialogTexts(), QStringList {c.dialog});
        closeDialogs();
        EXPECT_EQ(buttons(), (QList<bool> {true, true, true, true}));
    }
}

TEST_F(CreateEvent, TheToggleChoosesTheMusicFoldersOrOnlyTheTypedOne)
{
    song(u"a.mp3"_s);
    song(u"sub/b.mp3"_s);
    song(u"sub/readme.txt"_s);
    QTemporaryDir other;
    QFile(other.filePath(u"c.mp3"_s)).open(QIODevice::WriteOnly);

    search();
    EXPECT_EQ(ctrl.txTotalSongs()->text(), u"2"_s);
    EXPECT_EQ(ctrl.txMusicasEnviadas()->text(), u"Todos os diretórios lidos"_s);
    EXPECT_EQ(ctrl.txMusicasEncontradas()->text(), u"a.mp3\nb.mp3"_s);
    EXPECT_EQ(ctrl.textCurrentFolder()->text(),
              QFileInfo(music.filePath(u"sub"_s)).absoluteFilePath());
    EXPECT_FALSE(busy());

    ctrl.tgInserirPath()->setIsOn(false);
    ctrl.ifPathSongs()->setText(other.path());
    search();
    EXPECT_EQ(ctrl.txTotalSongs()->text(), u"1"_s);
    ASSERT_EQ(ctrl.songs().size(), 1);
    EXPECT_EQ(ctrl.songs().first().nome, u"c.mp3"_s);

    // A typed folder that does not exist finds nothing, and says so.
    ctrl.ifPathSongs()->setText(other.filePath(u"missing"_s));
    search();
    EXPECT_EQ(ctrl.txTotalSongs()->text(), u"0"_s);
    EXPECT_EQ(ctrl.txMusicasEncontradas()->text(), u"Nenhuma música encontrada."_s);
}

TEST_F(CreateEvent, SendingPostsTheListFoundAndReportsOnlyASuccess)
{
    const QString a = song(u"Canção.mp3"_s);
    const QString b = song(u"z/b.mp3"_s);
    search();
    ASSERT_EQ(ctrl.songs().size(), 2);

    const QByteArray body = (u"[{\"path\":\""_s + a + u"\",\"nome\":\"Canção.mp3\"},{\"path\":\""_s
                             + b + u"\",\"nome\":\"b.mp3\"}]"_s)
                                .toUtf8();
    server.enqueue(
        ScriptedHttpReply::ok("STATUS=SUCCESS&TOTAL_MUSICAS=2&TOTAL_MUSICAS_HABILITADAS=2"));
    EXPECT_FALSE(ctrl.buttonSendSong()->isInteractable()); // until an event is created
    ctrl.onButtonSendSongsClicked();
    EXPECT_EQ(ctrl.txMusicasEnviadas()->text(), u"Todas as Músicas Transferidas"_s);
    EXPECT_TRUE(busy());
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return !busy(); }));
    ASSERT_EQ(server.requestCount(), 1);
    const auto &req = server.requests().first();
    EXPECT_EQ(req.method, QByteArray("POST"));
    EXPECT_EQ(target(0),
              kServlet + u"?ACTION=SET_MUSICA_LIST&USER_ID=%23sess%231&ENT_ID=%23ENT_ID%23&SIZE="_s
                  + QString::number(body.size()));
    EXPECT_EQ(req.body, body);
    EXPECT_EQ(req.header("Content-Type"), QByteArray("application/json"));
    EXPECT_EQ(ctrl.txMusicasEnviadas()->text(), u"Lista transferida: 2 de 2 músicas aceitas."_s);
    EXPECT_TRUE(SongFolders::isPlayable(a, {}));

    // Refused: nothing for the user but the busy indicator going away.
    server.enqueue(ScriptedHttpReply::ok("STATUS=FAIL&ERROR=READ_ERROR"));
    ctrl.onButtonSendSongsClicked();
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return !busy(); }));
    EXPECT_EQ(ctrl.txMusicasEnviadas()->text(), u"Todas as Músicas Transferidas"_s);
    EXPECT_TRUE(MessageDialogCreator::openDialogs().isEmpty());
}

TEST_F(CreateEvent, TheSentListSaysHowManyWereAcceptedAndNamesTheOthers)
{
    song(u"Rock & Roll.mp3"_s);
    song(u"a=b.mp3"_s);
    song(u"ok.mp3"_s);
    song(u"x/USER_NOT_AUTHENTICATE.mp3"_s);
    search();
    ASSERT_EQ(ctrl.songs().size(), 4);
    server.enqueue(
        ScriptedHttpReply::ok("STATUS=SUCCESS&TOTAL_MUSICAS=4&TOTAL_MUSICAS_HABILITADAS=1"));
    ctrl.onButtonSendSongsClicked();
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return !busy(); }));
    EXPECT_EQ(ctrl.txMusicasEnviadas()->text(),
              u"Lista transferida: 1 de 4 músicas aceitas.\n"
              "Recusadas: Rock & Roll.mp3, a=b.mp3, USER_NOT_AUTHENTICATE.mp3"_s);

    // More songs than the list names: the rest are counted.
    QList<Musica> many;
    for (int i = 0; i < PanelCreateEventController::kListedSongs + 5; ++i)
        many.append({u"/m/"_s + QString::number(i), QString::number(i) + u".mp3"_s});
    const QString names = PanelCreateEventController::songNames(many);
    EXPECT_TRUE(names.startsWith(u"0.mp3\n1.mp3\n"_s));
    EXPECT_TRUE(names.endsWith(u"\n199.mp3\n… e mais 5 músicas"_s));
}

TEST_F(CreateEvent, ASendBeforeAnySearchSendsAnEmptyListAndBackClosesTheView)
{
    server.enqueue(ScriptedHttpReply::ok("STATUS=SUCCESS"));
    ctrl.onButtonSendSongsClicked();
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return !busy(); }));
    EXPECT_EQ(server.requests().first().body, QByteArray("[]"));
    EXPECT_TRUE(target(0).endsWith(u"&SIZE=2"_s));
    EXPECT_EQ(ctrl.txMusicasEnviadas()->text(), u"Lista transferida: 0 de 0 músicas aceitas."_s);

    EXPECT_EQ(panels.currentView(), u"PanelCreateEvent"_s);
    EXPECT_FALSE(panels.listOfPanels.at(int(PanelType::PanelMenuActions))->isActive());
    ctrl.buttonBack()->click();
    EXPECT_TRUE(panels.currentView().isEmpty());
    EXPECT_FALSE(ctrl.panel()->isActive());
    EXPECT_TRUE(panels.listOfPanels.at(int(PanelType::PanelMenuActions))->isActive());
    EXPECT_EQ(panels.stackOfPanels, QList<PanelType> {PanelType::PanelMenuActions});
}

} // namespace
