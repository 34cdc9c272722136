// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QUrl>

// A song file being loaded or ready to play. Its load state moves from Unloaded or Loading to
// Loaded or Failed; the length may become known a moment after it is Loaded.
class AudioClip : public QObject
{
    Q_OBJECT
public:
    enum class LoadState { Unloaded, Loading, Loaded, Failed };
    Q_ENUM(LoadState)

    ~AudioClip() override;

    virtual LoadState loadState() const = 0;
    // Seconds; 0 until known.
    virtual double length() const = 0;

    QUrl url() const { return m_url; }
    // The clip's name: the file name at first, as the file loader names it.
    QString name() const { return m_name; }
    void setName(const QString &name) { m_name = name; }

protected:
    AudioClip(const QUrl &url, QObject *parent);

private:
    QUrl m_url;
    QString m_name;
};

// Plays one clip at a time.
class AudioPlayer : public QObject
{
    Q_OBJECT
public:
    ~AudioPlayer() override;

    // Not owned; a clip that dies is simply no longer played.
    virtual void setClip(AudioClip *clip) = 0;
    virtual AudioClip *clip() const = 0;
    virtual void setLoop(bool loop) = 0;
    virtual void play() = 0;
    virtual void stop() = 0;
    virtual bool isPlaying() const = 0;
    // Playback position in seconds.
    virtual double time() const = 0;

protected:
    explicit AudioPlayer(QObject *parent = nullptr);
};

// The device's audio: a file loader for local "file://" addresses and players.
class AudioService : public QObject
{
    Q_OBJECT
public:
    ~AudioService() override;

    // The most recently constructed service that is still alive; null when there is none (songs
    // then fail to load, as on a device without audio).
    static AudioService *instance();

    // Starts loading the file at `fileUrl`, owned by `parent`. Null, with the reason in *error,
    // when the load cannot even start (not a local file address).
    virtual AudioClip *loadClip(const QUrl &fileUrl, QObject *parent, QString *error = nullptr) = 0;
    virtual AudioPlayer *createPlayer(QObject *parent) = 0;

    // A short signal (a buzzer, a bell) given as the bytes of a WAV file, played at once over
    // whatever else plays. A device without audio stays silent.
    virtual void playCue(const QByteArray &wav);

protected:
    explicit AudioService(QObject *parent = nullptr);
};
