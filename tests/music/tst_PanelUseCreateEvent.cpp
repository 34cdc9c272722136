// SPDX-License-Identifier: MIT
// The playback view against a scripted server and the audio fake: finding and deleting the
// event, and the state machine from the play button through songs to waiting.
#include "ButtonSong.h"
#include "DebugLog.h"
#include "MusicFixture.h"
#include "PanelUseCreateEventController.h"

#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const QString kServlet = u"/WebKeltService/ServLet"_s;

class Playback : public MusicFixture
{
protected:
    Playback()
    {
        // GET_WHAT_TO_DO answers from `answers` in turn, then WAIT; other actions from `other`.
        server.setHandler([this](const ScriptedHttpRequest &r) {
            if (!r.target.contains("ACTION=GET_WHAT_TO_DO"))
                return ScriptedHttpReply::ok(other);
            ++asks;
            if (answers.isEmpty())
                return ScriptedHttpReply::ok(idle);
            return ScriptedHttpReply::ok(answers.takeFirst());
        });
        showView(u"PanelUseCreateEvent"_s, &ctrl);
    }
    static QByteArray play(const QString &path)
    {
        return "STATUS=SUCCESS&DO_IT=PLAY&DO_IT_ID=1&MUSICA=" + path.toUtf8();
    }
    // Presses play once every earlier question is answered, and waits for its answer.
    void pressPlay()
    {
        ASSERT_TRUE(settle());
        ctrl.buttonPlayOnServer()->click();
        ASSERT_TRUE(settle());
    }
    // Ticks until `done` holds, spinning the event loop so answers arrive (bounded).
    bool tickUntil(const std::function<bool()> &done, int maxTicks = 2000)
    {
        for (int i = 0; i < maxTicks; ++i) {
            if (done())
                return true;
            ticks(1);
        }
        return done();
    }

    PanelUseCreateEventController ctrl;
    QList<QByteArray> answers;
    QByteArray other = "STATUS=SUCCESS";
    QByteArray idle = "STATUS=SUCCESS&DO_IT=WAIT";
    int asks = 0;
};

TEST_F(Playback, AFreshPanelDoesNothingUntilPlayIsPressed)
{
    ticks(50);
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(ctrl.command(), QString());
    EXPECT_EQ(ctrl.player(), nullptr);
}

TEST_F(Playback, APlayAnswerLoadsTheSongStartsItFollowsItAndAsksAgainAtItsEnd)
{
    const QString path = song(u"Artist - Song.mp3"_s);
    answers = {play(path)};
    audio.setClipLength(1.0);
    ctrl.buttonPlayOnServer()->click();
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return ctrl.command() == u"LOADING"_s; }));
    EXPECT_EQ(target(0),
              kServlet + u"?ACTION=GET_WHAT_TO_DO&USER_ID=%23sess%231&ENT_ID=%23ENT_ID%23"_s);
    EXPECT_EQ(ctrl.txMusicasEnviadas()->text(), path);
    ASSERT_EQ(audio.loads().size(), 1);
    EXPECT_EQ(audio.loads().first().toString(), u"file://"_s + path);

    ticks(1); // loaded: to be started
    EXPECT_EQ(ctrl.command(), u"PLAY_SONG"_s);
    ticks(1);
    EXPECT_EQ(ctrl.command(), u"WAIT"_s);
    EXPECT_EQ(ctrl.txMusicasEnviadas()->text(), u"Artist - Song"_s);
    EXPECT_EQ(ctrl.txCorrentSong()->text(), u"1"_s);
    EXPECT_EQ(ctrl.loadAttempts(), 0);
    ASSERT_NE(ctrl.player(), nullptr);
    EXPECT_FALSE(static_cast<FakeAudioPlayer *>(ctrl.player())->loop());
    EXPECT_EQ(audio.plays().size(), 1);

    // While it plays the slider follows and nobody is asked.
    const int requests = server.requestCount();
    ticks(20);
    EXPECT_EQ(server.requestCount(), requests);
    EXPECT_NEAR(ctrl.slideMusica()->value(), 0.4, 0.05);
    EXPECT_DOUBLE_EQ(ctrl.slideMusica()->maximum(), 1.0);
    EXPECT_DOUBLE_EQ(ctrl.slideMusica()->minimum(), 0.0);

    // At its end the next tick asks; WAIT answers keep it asking.
    ASSERT_TRUE(tickUntil([&] { return !ctrl.player()->isPlaying(); }, 40));
    ticks(1);
    ASSERT_TRUE(waitForRequests(requests + 1));
    EXPECT_FALSE(ctrl.player()->isPlaying());
    ASSERT_TRUE(settle());
    ASSERT_TRUE(tickUntil([&] { return ctrl.isAsking(); }, 30));
    ASSERT_TRUE(settle());
    EXPECT_EQ(asks, 3);
    EXPECT_EQ(ctrl.command(), u"WAIT"_s);
    EXPECT_EQ(audio.plays().size(), 1);
}

TEST_F(Playback, TheTitleIsTheLastPieceOfThePathCutAtItsFirstDot)
{
    const QList<std::pair<QString, QString>> cases = {
        {u"a.b.c.mp3"_s, u"a"_s},
        {u".hidden.mp3"_s, u".hidden.mp3"_s},
        {u"back\\slash.mp3"_s, u"slash"_s}, // a backslash splits before any "/"
        {u"Sem ponto.mp3"_s, u"Sem ponto"_s},
    };
    int n = 0;
    for (const auto &[file, title] : cases) {
        SCOPED_TRACE(file.toStdString());
        answers = {play(song(file))};
        pressPlay();
        ASSERT_TRUE(tickUntil([&] { return ctrl.songsStarted() == n + 1; }));
        ++n;
        EXPECT_EQ(ctrl.txMusicasEnviadas()->text(), title);
        EXPECT_EQ(ctrl.txCorrentSong()->text(), QString::number(n));
        ctrl.player()->stop();
    }
}

TEST_F(Playback, OnlySongsOfThisDeviceAreOpenedAndARefusedOneMakesItAskAgain)
{
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath(u"outside.mp3"_s);
    QFile(outside).open(QIODevice::WriteOnly);
    const QString uploaded = elsewhere.filePath(u"uploaded.mp3"_s);
    QFile(uploaded).open(QIODevice::WriteOnly);
    SongFolders::rememberUploaded({{uploaded, u"uploaded.mp3"_s}});
    song(u"ok.mp3"_s);
    const QString linked = music.filePath(u"link.mp3"_s);
    ASSERT_TRUE(QFile::link(outside, linked));
    const QString notMp3 = song(u"notes.txt"_s);

    // Out through "..", from another folder, through a link, not an MP3, missing, relative.
    const QString climbing
        = music.filePath(u"../"_s) + QFileInfo(elsewhere.path()).fileName() + u"/outside.mp3"_s;
    const QStringList refused
        = {u"/etc/passwd"_s, outside, climbing, linked, notMp3, music.filePath(u"missing.mp3"_s),
           u"ok.mp3"_s};
    // A command the machine does not know parks it, so no question is in flight between cases.
    idle = "STATUS=SUCCESS&DO_IT=STOP";
    for (const QString &path : refused) {
        SCOPED_TRACE(path.toStdString());
        answers = {play(path)};
        const int before = asks;
        pressPlay();
        EXPECT_TRUE(audio.loads().isEmpty());
        EXPECT_EQ(ctrl.command(), u"LOADING"_s);
        // The refused song fails like a file that cannot load: the server is asked again, once
        // the pause between questions is over.
        EXPECT_TRUE(tickUntil([&] { return ctrl.isAsking(); }, 30));
        EXPECT_TRUE(settle());
        EXPECT_EQ(asks, before + 2);
        EXPECT_EQ(asks, before + 2);
        EXPECT_EQ(ctrl.command(), u"STOP"_s);
    }
    answers = {play(uploaded)};
    pressPlay();
    ASSERT_TRUE(tickUntil([&] { return ctrl.songsStarted() == 1; }, 5));
    EXPECT_EQ(audio.plays(), QList<QUrl> {QUrl::fromLocalFile(uploaded)});
}

TEST_F(Playback, AFailedAnswerLeavesTheStateAndPausingParksItUntilFocusReturns)
{
    answers = {"STATUS=FAIL&ERROR=Nenhum evento criado ou encontrado nesta sessão"};
    ctrl.buttonPlayOnServer()->click();
    ASSERT_TRUE(AppTestEnv::waitUntil([&] { return asks == 1; }));
    QCoreApplication::processEvents();
    ticks(10);
    EXPECT_EQ(ctrl.command(), QString());
    EXPECT_EQ(server.requestCount(), 1);

    answers = {play(song(u"long.mp3"_s))};
    audio.setClipLength(100.0);
    pressPlay();
    ASSERT_TRUE(tickUntil([&] { return ctrl.songsStarted() == 1; }));
    const int requests = server.requestCount();
    ctrl.OnApplicationPause(true);
    EXPECT_EQ(ctrl.command(), u"PAUSE"_s);
    const double at = ctrl.slideMusica()->value();
    ticks(30);
    EXPECT_EQ(ctrl.slideMusica()->value(), at);
    ctrl.OnApplicationFocus(true);
    EXPECT_EQ(ctrl.command(), u"WAIT"_s);
    ticks(5);
    EXPECT_GT(ctrl.slideMusica()->value(), at);
    EXPECT_EQ(server.requestCount(), requests);

    // Closing the player stops the music and the questions.
    ctrl.buttonBack()->click();
    EXPECT_FALSE(ctrl.player()->isPlaying());
    EXPECT_EQ(ctrl.command(), QString());
    EXPECT_TRUE(panels.currentView().isEmpty());
}

// The questions' pace, measured on the frame clock: the gap before each GET_WHAT_TO_DO, every
// question answered before the clock moves on.
class PlaybackPace : public Playback
{
protected:
    PlaybackPace()
    {
        QObject::connect(&api, &TarnServicesAPI::attemptStarted, [this](const QUrl &url) {
            if (url.toString().contains(u"GET_WHAT_TO_DO"_s))
                askedAt.append(env.loop.realTime());
        });
    }
    // Starts the machine in WAIT with nothing playing.
    void startWaiting()
    {
        answers = {idle};
        pressPlay();
        ASSERT_EQ(ctrl.command(), u"WAIT"_s);
    }
    // Lets `n` more questions go out, each answered before the clock moves on; the gaps between
    // consecutive ones.
    QList<double> nextGaps(int n)
    {
        QList<double> gaps;
        for (int i = 0; i < n; ++i) {
            EXPECT_TRUE(settle());
            const qsizetype before = askedAt.size();
            if (!tickUntil([&] { return askedAt.size() > before; }, 400))
                break;
            gaps.append(askedAt.last() - askedAt.at(askedAt.size() - 2));
        }
        return gaps;
    }
    QList<double> askedAt;
};

TEST_F(PlaybackPace, QuestionsGoOneAtATimeAQuarterSecondApartAndBackOffToFiveSecondsOnFailures)
{
    startWaiting();
    constexpr double tick = 0.02, eps = 1e-9;
    // A prompt server: a question each quarter second, and at the first tick that allows it.
    for (const double gap : nextGaps(4)) {
        EXPECT_GE(gap, 0.25 - eps);
        EXPECT_LE(gap, 0.25 + tick + eps);
    }
    // A failing server: the pause doubles up to 5 s; a good answer brings it back.
    idle = "STATUS=FAIL&ERROR=Nenhum evento criado ou encontrado nesta sessão";
    // (The question out when the server turned gets the first failure.)
    const double expected[] = {0.5, 1, 2, 4, 5, 5, 5};
    const QList<double> gaps = nextGaps(7);
    ASSERT_EQ(gaps.size(), 7);
    for (int i = 0; i < 7; ++i) {
        EXPECT_GE(gaps[i], expected[i] - eps) << i;
        EXPECT_LE(gaps[i], expected[i] + tick + eps) << i;
    }
    idle = "STATUS=SUCCESS&DO_IT=WAIT";
    const QList<double> back = nextGaps(2);
    ASSERT_EQ(back.size(), 2);
    EXPECT_LE(back[1], 0.25 + tick + eps);

    // A server that reads and never answers gets no second question.
    server.setHandler([](const ScriptedHttpRequest &) { return ScriptedHttpReply::stall(); });
    const int requests = server.requestCount();
    ticks(15);
    ASSERT_TRUE(waitForRequests(requests + 1));
    ticks(50);
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requestCount(), requests + 1);
    EXPECT_TRUE(ctrl.isAsking());
    server.releaseStalled();
}

TEST_F(PlaybackPace, AnExpiredSessionShowsOneDialog)
{
    startWaiting();
    idle = "STATUS=FAIL&ERROR=USER_NOT_AUTHENTICATE";
    for (int i = 0; i < 100 && MessageDialogCreator::openDialogs().isEmpty(); ++i)
        ticks(1);
    // Anything still on its way arrives; the clock stands still while the dialog is open.
    settle();
    ticks(20);
    EXPECT_EQ(MessageDialogCreator::openDialogs().size(), 1);
}

TEST_F(Playback, AnIdleOrClosedPlayerNeverStartsByItself)
{
    const QString path = song(u"late.mp3"_s);
    // Idle: the app goes to the background and comes back.
    ctrl.OnApplicationPause(true);
    ctrl.OnApplicationFocus(true);
    ticks(50);
    EXPECT_EQ(server.requestCount(), 0);
    EXPECT_EQ(ctrl.command(), QString());

    // Closed while the first answer is on its way: the answer plays nothing.
    answers = {play(path)};
    ctrl.buttonPlayOnServer()->click();
    ctrl.buttonBack()->click();
    ASSERT_TRUE(settle());
    EXPECT_TRUE(audio.loads().isEmpty());
    EXPECT_EQ(ctrl.command(), QString());
    ctrl.OnApplicationPause(true);
    ctrl.OnApplicationFocus(true);
    showView(u"PanelUseCreateEvent"_s, &ctrl);
    ticks(50);
    EXPECT_EQ(asks, 1);
    EXPECT_TRUE(audio.plays().isEmpty());
}

TEST_F(PlaybackPace, AnAnswerToAQuestionAskedBeforeAPauseChangesNothing)
{
    startWaiting();
    const QString path = song(u"stale.mp3"_s);
    answers = {play(path)};
    const qsizetype before = askedAt.size();
    ASSERT_TRUE(tickUntil([&] { return askedAt.size() > before; }, 30));
    // The question is out; the app is paused and back before its answer is read.
    ctrl.OnApplicationPause(true);
    ctrl.OnApplicationFocus(true);
    ASSERT_TRUE(settle());
    EXPECT_TRUE(audio.loads().isEmpty());
    EXPECT_EQ(ctrl.command(), u"WAIT"_s);
    EXPECT_EQ(ctrl.songsStarted(), 0);
    // The next question gets the next answer.
    answers = {play(path)};
    ASSERT_TRUE(tickUntil([&] { return ctrl.isAsking(); }, 30));
    ASSERT_TRUE(settle());
    ASSERT_TRUE(tickUntil([&] { return ctrl.songsStarted() == 1; }, 10));
    EXPECT_EQ(ctrl.txCorrentSong()->text(), u"1"_s);
}

TEST_F(Playback, FindingAndDeletingTheEventSayHowItWent)
{
    DebugLog::install();
    DebugLog::clearCaptured();
    ctrl.ifEventName()->setText(u"Festa Junina"_s);
    ctrl.ifLogin()->setText(u"ZQ1001"_s);
    ctrl.ifPassword()->setText(u"se&nha123"_s);
    struct Case
    {
        Button *button;
        QByteArray reply;
        QString dialog;
    };
    const QList<Case> cases = {
        {ctrl.buttonSearchPlaceServer(),
         "STATUS=SUCCESS&ENT_ID=3&TOTAL_MUSICAS=12&TOTAL_MUSICAS_HABILITADAS=11",
         u"Evento Encontrado com Sucesso."_s},
        {ctrl.buttonSearchPlaceServer(), "STATUS=FAIL&ERROR=Nome, login ou senha não conferem",
         u"Evento Não Encontrado.\nNome, login ou senha não conferem"_s},
        {ctrl.buttonDeleteEvent(), "STATUS=SUCCESS", u"Evento Apagado com Sucesso."_s},
        {ctrl.buttonDeleteEvent(), "STATUS=FAIL&ERROR=Nome, login ou senha não conferem",
         u"Evento Não Encontrado.\nNome, login ou senha não conferem"_s},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.dialog.toStdString());
        other = c.reply;
        c.button->click();
        if (c.button == ctrl.buttonDeleteEvent()) {
            // Deleting asks first, and sends nothing until confirmed.
            ASSERT_EQ(dialogTexts(),
                      QStringList {u"Apagar o evento \"Festa Junina\"?\nO evento e a sua lista "
                                   "de músicas serão apagados.|DorvelSystem"_s});
            MessageDialog *confirm = MessageDialogCreator::openDialogs().first();
            EXPECT_EQ(confirm->textButtonConfirmationTrue()->text(), u"Apagar"_s);
            EXPECT_EQ(confirm->textButtonConfirmationFalse()->text(), u"Cancelar"_s);
            const int before = server.requestCount();
            confirm->OnButtonConfirmationTrue();
            env.loop.advance(0.2);
            ASSERT_TRUE(waitForRequests(before + 1));
        }
        ASSERT_TRUE(waitForDialog());
        EXPECT_EQ(dialogTexts(), QStringList {c.dialog + u"|DorvelSystem"_s});
        closeDialogs();
    }
    // Cancelling the question sends nothing.
    const int requests = server.requestCount();
    ctrl.buttonDeleteEvent()->click();
    ASSERT_EQ(MessageDialogCreator::openDialogs().size(), 1);
    MessageDialogCreator::openDialogs().first()->OnButtonConfirmationFalse();
    env.loop.advance(0.2);
    QCoreApplication::processEvents();
    EXPECT_EQ(server.requestCount(), requests);

    // The failed find left the counts of the one that succeeded.
    EXPECT_EQ(ctrl.txTotalSongs()->text(), u"12"_s);
    EXPECT_EQ(ctrl.txTotalSongsHabilitadas()->text(), u"11"_s);
    EXPECT_EQ(target(0),
              kServlet
                  + u"?ACTION=GET_ESTABELECIMENTO_MOBILE&USER_ID=%23sess%231"
                    "&ENT_NAME=Festa%20Junina&ENT_LOGIN=ZQ1001&ENT_SENHA=se%26nha123"_s);
    EXPECT_TRUE(target(2).startsWith(
        kServlet + u"?ACTION=DEL_ESTABELECIMENTO_MOBILE&USER_ID=%23sess%231&ENT_NAME="_s));
    EXPECT_FALSE(DebugLog::capturedLines().join(u'\n').contains(u"nha123"_s));

    ctrl.setConfirmaExecucao(u"4"_s);
    ASSERT_TRUE(waitForRequests(5));
    EXPECT_EQ(target(4),
              kServlet
                  + u"?ACTION=SET_TO_DO_IT&USER_ID=%23sess%231&ENT_ID=%23ENT_ID%23&DO_IT_ID=4"_s);
}

TEST_F(Playback, ASongThatCannotBePlayedSaysSo)
{
    // A file that is not there (or cannot be read): said on the status line, and the server is
    // asked for another.
    idle = "STATUS=SUCCESS&DO_IT=STOP";
    answers = {play(music.filePath(u"Sumiu.mp3"_s))};
    pressPlay();
    EXPECT_EQ(ctrl.txMusicasEnviadas()->text(), u"Não foi possível abrir a música Sumiu.mp3."_s);
    ASSERT_TRUE(tickUntil([&] { return ctrl.isAsking(); }, 30));
    ASSERT_TRUE(settle());
    EXPECT_EQ(asks, 2);
    EXPECT_TRUE(MessageDialogCreator::openDialogs().isEmpty());

    // No working audio output: said in a message, and the player stops until play is pressed.
    audio.setOutputAvailable(false);
    answers = {play(song(u"Artist - Song.mp3"_s))};
    pressPlay();
    ASSERT_TRUE(tickUntil([&] { return !MessageDialogCreator::openDialogs().isEmpty(); }, 10));
    EXPECT_EQ(dialogTexts(),
              QStringList {u"Não foi possível tocar a música Artist - Song.\n"
                           "Verifique a saída de áudio do aparelho.|DorvelSystem"_s});
    EXPECT_EQ(ctrl.txMusicasEnviadas()->text(),
              u"Não foi possível tocar a música Artist - Song."_s);
    EXPECT_EQ(ctrl.songsStarted(), 0);
    closeDialogs();
    const int requests = server.requestCount();
    ticks(50);
    EXPECT_EQ(server.requestCount(), requests);
    EXPECT_EQ(MessageDialogCreator::openDialogs().size(), 0);
}

TEST(ButtonSongs, APressDisablesOnlyItsOwnRow)
{
    Button first;
    Button second;
    ButtonSong a(&first);
    ButtonSong b(&second);
    a.registrationSong = {u"1"_s, u"Hino"_s};
    first.click();
    EXPECT_FALSE(first.isInteractable());
    EXPECT_TRUE(second.isInteractable());
}

} // namespace
