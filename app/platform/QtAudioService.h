// SPDX-License-Identifier: MIT
#pragma once

#include "AudioService.h"

#include <QHash>
#include <QPointer>

class QAudioOutput;
class QMediaPlayer;
class QSoundEffect;

// Audio through Qt Multimedia: each clip is a QMediaPlayer that loads its file at once (so its
// load state and length are known before it plays), and a player lends its QAudioOutput to the
// clip it plays.
class QtAudioService : public AudioService
{
    Q_OBJECT
public:
    explicit QtAudioService(QObject *parent = nullptr);

    AudioClip *loadClip(const QUrl &fileUrl, QObject *parent, QString *error = nullptr) override;
    AudioPlayer *createPlayer(QObject *parent) override;
    void playCue(const QByteArray &wav) override;

private:
    // One sound effect per distinct cue, each from its own temporary file: the effect player
    // only reads addresses, and a cue must start without a load delay the second time.
    QHash<QByteArray, QSoundEffect *> m_cues;
};

class QtAudioClip : public AudioClip
{
    Q_OBJECT
public:
    QtAudioClip(const QUrl &url, QObject *parent);

    LoadState loadState() const override { return m_state; }
    double length() const override;
    QMediaPlayer *media() const { return m_media; }

private:
    QMediaPlayer *m_media;
    LoadState m_state = LoadState::Loading;
};

class QtAudioPlayer : public AudioPlayer
{
    Q_OBJECT
public:
    explicit QtAudioPlayer(QObject *parent = nullptr);
    ~QtAudioPlayer() override;

    void setClip(AudioClip *clip) override;
    AudioClip *clip() const override { return m_clip; }
    void setLoop(bool loop) override;
    void play() override;
    void stop() override;
    bool isPlaying() const override;
    double time() const override;

private:
    QAudioOutput *m_output;
    QPointer<QtAudioClip> m_clip;
    bool m_loop = false;
};
