// SPDX-License-Identifier: MIT
// The audio service: the Qt one as far as a machine without an audio device can take it (what it
// refuses, what fails to load), and the fake the music tests play through.
#include "FakeAudioService.h"
#include "FrameLoop.h"
#include "QtAudioService.h"
#include "TestWait.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

TEST(QtAudio, OnlyLocalFilesAreLoadedAndAMissingOneFails)
{
    QtAudioService audio;
    EXPECT_EQ(AudioService::instance(), &audio);
    QObject owner;
    QString error;
    EXPECT_EQ(audio.loadClip(QUrl(u"http://127.0.0.1:1/song.mp3"_s), &owner, &error), nullptr);
    EXPECT_TRUE(error.contains(u"not a local file"_s));

    QTemporaryDir dir;
    AudioClip *clip = audio.loadClip(QUrl::fromLocalFile(dir.filePath(u"missing.mp3"_s)), &owner);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->name(), u"missing.mp3"_s);
    EXPECT_TRUE(waitUntil([&] { return clip->loadState() == AudioClip::LoadState::Failed; }));
    EXPECT_EQ(clip->length(), 0.0);

    AudioPlayer *player = audio.createPlayer(&owner);
    player->setClip(clip);
    player->play();
    EXPECT_FALSE(player->isPlaying());
    delete clip;
    EXPECT_EQ(player->clip(), nullptr);
}

TEST(FakeAudio, AClipLoadsAtTheNextFrameAndPlaysForItsLengthOfClockTime)
{
    ManualFrameLoop loop;
    FakeAudioService audio;
    audio.setClipLength(1.0);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"a.mp3"_s);
    QFile(path).open(QIODevice::WriteOnly);
    QObject owner;
    AudioClip *clip = audio.loadClip(QUrl::fromLocalFile(path), &owner);
    AudioClip *missing = audio.loadClip(QUrl::fromLocalFile(dir.filePath(u"b.mp3"_s)), &owner);
    EXPECT_EQ(clip->loadState(), AudioClip::LoadState::Loading);
    loop.advanceFrames(1);
    EXPECT_EQ(clip->loadState(), AudioClip::LoadState::Loaded);
    EXPECT_EQ(missing->loadState(), AudioClip::LoadState::Failed);

    AudioPlayer *player = audio.createPlayer(&owner);
    player->setClip(missing);
    player->play();
    EXPECT_FALSE(player->isPlaying());
    player->setClip(clip);
    player->play();
    loop.advance(0.5);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_NEAR(player->time(), 0.5, 1e-6);
    loop.advance(0.6);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(audio.plays(), QList<QUrl> {QUrl::fromLocalFile(path)});
}

} // namespace
