// SPDX-License-Identifier: MIT
#pragma once

#include "AudioService.h"

#include <QList>
#include <QPointer>

class FrameLoop;

// Audio for tests and machines without an audio device. A clip of an existing local file loads
// at the frame after its load starts, one of a missing file fails then; every clip lasts
// clipLength() seconds. Playback follows the frame clock's real time, so a test driving the
// manual clock plays a song to its end deterministically.
class FakeAudioService : public AudioService
{
    Q_OBJECT
public:
    explicit FakeAudioService(QObject *parent = nullptr);

    AudioClip *loadClip(const QUrl &fileUrl, QObject *parent, QString *error = nullptr) override;
    AudioPlayer *createPlayer(QObject *parent) override;
    void playCue(const QByteArray &wav) override { m_cues.append(wav); }

    double clipLength() const { return m_clipLength; }
    void setClipLength(double seconds) { m_clipLength = seconds; }
    // Without an output, players start nothing and the clip they were given fails, as a real
    // device without a working output does.
    void setOutputAvailable(bool available) { m_outputAvailable = available; }

    // Every address a load was started for, and every clip a player started, in order.
    QList<QUrl> loads() const { return m_loads; }
    QList<QUrl> plays() const { return m_plays; }
    // Every cue played, in order.
    QList<QByteArray> cues() const { return m_cues; }

private:
    friend class FakeAudioPlayer;
    double m_clipLength = 2.0;
    bool m_outputAvailable = true;
    QList<QUrl> m_loads;
    QList<QUrl> m_plays;
    QList<QByteArray> m_cues;
};

class FakeAudioClip : public AudioClip
{
    Q_OBJECT
public:
    LoadState loadState() const override { return m_state; }
    double length() const override { return m_state == LoadState::Loaded ? m_length : 0.0; }

private:
    friend class FakeAudioService;
    friend class FakeAudioPlayer;
    FakeAudioClip(const QUrl &url, double length, QObject *parent);

    LoadState m_state = LoadState::Loading;
    double m_length;
};

class FakeAudioPlayer : public AudioPlayer
{
    Q_OBJECT
public:
    void setClip(AudioClip *clip) override;
    AudioClip *clip() const override { return m_clip; }
    void setLoop(bool loop) override { m_loop = loop; }
    bool loop() const { return m_loop; }
    void play() override;
    void stop() override { m_playing = false; }
    bool isPlaying() const override;
    double time() const override;

private:
    friend class FakeAudioService;
    FakeAudioPlayer(FakeAudioService *service, QObject *parent);
    double now() const;

    QPointer<FakeAudioService> m_service;
    QPointer<AudioClip> m_clip;
    bool m_loop = false;
    bool m_playing = false;
    double m_startedAt = 0.0;
};
