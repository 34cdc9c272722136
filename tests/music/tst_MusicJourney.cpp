// SPDX-License-Identifier: MIT
// A music event from start to end through the real QML against the real dorvel-server: log in,
// open event creation from the menu, create the event, search a temporary music folder, send the
// list; then open playback, find the event, play it through to the server's WAIT with the audio
// fake, and delete it.
#include "AppJourney.h"
#include "DebugLog.h"
#include "DorvelScene.h"
#include "FakeAudioService.h"
#include "InputField.h"
#include "PanelMenuActionsController.h"
#include "PanelUseCreateEventController.h"
#include "SongFolders.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

const QString kPassword = AppJourney::kAthletePassword;
const QString kCreate = PanelMenuActionsController::kViewCreateEvent;
const QString kPlay = PanelMenuActionsController::kViewUseCreateEvent;
const QString kDialog = u"messageDialog0"_s;

class MusicJourney : public AppJourney
{
protected:
    MusicJourney()
        : AppJourney({.audio = true})
    {
    }

    // A music folder with four songs (two in a subfolder, one with an upper-case extension, one
    // with a name the server's replies cannot carry) and a picture that is no song.
    void SetUp() override
    {
        SongFolders::forgetUploadedForTests();
        ASSERT_TRUE(music.isValid());
        for (const QString &name : {u"01 Abertura.mp3"_s, u"capa.jpg"_s, u"sub/02 Luta.mp3"_s,
                                    u"sub/03 Final.MP3"_s, u"sub/04 Rock & Roll.mp3"_s}) {
            QDir().mkpath(QFileInfo(music.filePath(name)).path());
            QFile f(music.filePath(name));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("ID3");
        }
        env.settings.setString(SongFolders::kSettingKey, music.path());
        audio->setClipLength(0.3);
        AppJourney::SetUp();
    }
    void startAndLogIn()
    {
        startApp();
        logIn(u"ZQ1001"_s, kPassword, u"buttonLoginAtleta"_s);
        ASSERT_TRUE(waitShown(u"PanelAtleta"_s));
        scene()->panelsController()->ShowPanel(PanelType::PanelMenuActions);
        ASSERT_TRUE(waitShown(u"PanelMenuActions"_s));
    }
    // The songs started, with the repeats of one song (the server hands the same song to
    // questions within its repeat window) counted once.
    QStringList songsPlayed() const
    {
        QStringList names;
        for (const QUrl &u : audio->plays()) {
            if (names.isEmpty() || names.last() != u.fileName())
                names.append(u.fileName());
        }
        return names;
    }
    bool serverSaidWaitAfterTheLastSong() const
    {
        const QStringList lines = DebugLog::capturedLines();
        qsizetype lastPlay = -1, lastWait = -1;
        for (qsizetype i = 0; i < lines.size(); ++i) {
            if (lines[i].contains(u"Response: STATUS=SUCCESS&DO_IT=PLAY"_s))
                lastPlay = i;
            if (lines[i].contains(u"Response: STATUS=SUCCESS&DO_IT=WAIT"_s))
                lastWait = i;
        }
        return lastPlay >= 0 && lastWait > lastPlay;
    }

    QTemporaryDir music;
};

TEST_F(MusicJourney, CreateSendFindPlayToTheEndAndDelete)
{
    startAndLogIn();

    // Creation, from the menu.
    ASSERT_TRUE(press(u"PanelMenuActions"_s, u"buttonEventoMusical"_s));
    ASSERT_TRUE(waitShown(kCreate));
    EXPECT_FALSE(QmlHarness::isUsable(itemIn(kCreate, u"buttonSendSong"_s)));
    EXPECT_FALSE(QmlHarness::isUsable(itemIn(kCreate, u"buttonCreateEvent"_s)));
    ASSERT_TRUE(typeIn(kCreate, u"ifEventName"_s, u"Festa da Federação"_s));
    ASSERT_TRUE(press(kCreate, u"buttonCreateEvent"_s));
    EXPECT_EQ(answerDialog(), u"Evento Criado com Sucesso."_s);
    ASSERT_TRUE(press(kCreate, u"buttonSearchSong"_s));
    ASSERT_TRUE(runUntil([&] { return textOf(kCreate, u"txTotalSongs"_s) == u"4"_s; }));
    EXPECT_EQ(textOf(kCreate, u"txMusicasEnviadas"_s), u"Todos os diretórios lidos"_s);
    EXPECT_EQ(textOf(kCreate, u"txMusicasEncontradas"_s),
              u"01 Abertura.mp3\n02 Luta.mp3\n03 Final.MP3\n04 Rock & Roll.mp3"_s);
    ASSERT_TRUE(press(kCreate, u"buttonSendSong"_s));
    const QString sent
        = u"Lista transferida: 3 de 4 músicas aceitas.\nRecusada: 04 Rock & Roll.mp3"_s;
    ASSERT_TRUE(runUntil([&] { return textOf(kCreate, u"txMusicasEnviadas"_s) == sent; }))
        << textOf(kCreate, u"txMusicasEnviadas"_s).toStdString();
    ui.screenshot(u"music-create-event"_s);

    // The same name again is refused, with the server's reason.
    ASSERT_TRUE(press(kCreate, u"buttonCreateEvent"_s));
    EXPECT_EQ(
        answerDialog(),
        u"Não foi possivel criar seu evento com esse nome.\nvocê já tem um evento com esse nome."_s);

    ASSERT_TRUE(press(kCreate, u"buttonBack"_s));
    ASSERT_TRUE(waitShown(u"PanelMenuActions"_s));

    // Playback: a wrong password finds nothing, the right one finds the three songs.
    ASSERT_TRUE(press(u"PanelMenuActions"_s, u"buttonTocarEvento"_s));
    ASSERT_TRUE(waitShown(kPlay));
    ASSERT_TRUE(typeIn(kPlay, u"ifEventName"_s, u"Festa da Federação"_s));
    ASSERT_TRUE(typeIn(kPlay, u"ifLogin"_s, u"ZQ1001"_s));
    ASSERT_TRUE(typeIn(kPlay, u"ifPassword"_s, u"errada99"_s));
    ASSERT_TRUE(press(kPlay, u"buttonSearchPlaceServer"_s));
    EXPECT_EQ(answerDialog(), u"Evento Não Encontrado.\nNome, login ou senha não conferem"_s);
    auto *player = qobject_cast<PanelUseCreateEventController *>(scene()->viewController(kPlay));
    ASSERT_NE(player, nullptr);
    player->ifPassword()->setText(kPassword);
    ASSERT_TRUE(press(kPlay, u"buttonSearchPlaceServer"_s));
    EXPECT_EQ(answerDialog(), u"Evento Encontrado com Sucesso."_s);
    EXPECT_EQ(textOf(kPlay, u"txTotalSongs"_s), u"4"_s);
    EXPECT_EQ(textOf(kPlay, u"txTotalSongsHabilitadas"_s), u"3"_s);

    ASSERT_TRUE(press(kPlay, u"buttonPlayOnServer"_s));
    ASSERT_TRUE(
        runUntil([&] { return audio->plays().size() == 1 && player->command() == u"WAIT"_s; }));
    env.loop.advance(0.1, 0.02);
    EXPECT_EQ(textOf(kPlay, u"txMusicasEnviadas"_s), u"01 Abertura"_s);
    ui.screenshot(u"music-playback"_s);

    // Song after song (the server moves on 1.5 s after each), then WAIT, with nothing playing.
    ASSERT_TRUE(runUntil([&] { return serverSaidWaitAfterTheLastSong(); }, 30000));
    const QStringList expected = {u"01 Abertura.mp3"_s, u"02 Luta.mp3"_s, u"03 Final.MP3"_s};
    EXPECT_EQ(songsPlayed(), expected);
    const qsizetype plays = audio->plays().size();
    ASSERT_TRUE(runUntil([&] { return !player->player()->isPlaying(); }));
    env.loop.advance(1.0, 0.02);
    QCoreApplication::processEvents();
    EXPECT_EQ(audio->plays().size(), plays);
    EXPECT_EQ(player->command(), u"WAIT"_s);
    // Its title, or its path when a late answer for it came after the last song had started.
    EXPECT_TRUE(textOf(kPlay, u"txMusicasEnviadas"_s).contains(u"03 Final"_s));
    EXPECT_GE(textOf(kPlay, u"txCorrentSong"_s).toInt(), 3);

    // Deleted, once confirmed, it is gone.
    ASSERT_TRUE(press(kPlay, u"buttonDeleteEvent"_s));
    ASSERT_TRUE(runUntil(
        [&] { return QmlHarness::isUsable(itemIn(kDialog, u"buttonConfirmationTrue"_s)); }));
    EXPECT_EQ(textOf(kDialog, u"textMessage"_s),
              u"Apagar o evento \"Festa da Federação\"?\nO evento e a sua lista de músicas serão "
              "apagados."_s);
    ui.click(itemIn(kDialog, u"buttonConfirmationTrue"_s));
    EXPECT_EQ(answerDialog(), u"Evento Apagado com Sucesso."_s);
    ASSERT_TRUE(press(kPlay, u"buttonSearchPlaceServer"_s));
    EXPECT_EQ(answerDialog(), u"Evento Não Encontrado.\nNome, login ou senha não conferem"_s);
    ASSERT_TRUE(press(kPlay, u"buttonBack"_s));
    ASSERT_TRUE(waitShown(u"PanelMenuActions"_s));
}

} // namespace
