// SPDX-License-Identifier: MIT
#include "QtAudioService.h"

#include "PlatformLog.h"

#include <QAudioOutput>
#include <QCryptographicHash>
#include <QDir>
#include <QMediaPlayer>
#include <QSoundEffect>
#include <QTemporaryFile>

using namespace Qt::StringLiterals;

QtAudioService::QtAudioService(QObject *parent)
    : AudioService(parent)
{
}

AudioClip *QtAudioService::loadClip(const QUrl &fileUrl, QObject *parent, QString *error)
{
    if (!fileUrl.isValid() || !fileUrl.isLocalFile()) {
        if (error)
            *error = u"not a local file address: "_s + fileUrl.toString();
        return nullptr;
    }
    return new QtAudioClip(fileUrl, parent);
}

AudioPlayer *QtAudioService::createPlayer(QObject *parent)
{
    return new QtAudioPlayer(parent);
}

void QtAudioService::playCue(const QByteArray &wav)
{
    const QByteArray key = QCryptographicHash::hash(wav, QCryptographicHash::Sha1);
    QSoundEffect *effect = m_cues.value(key);
    if (!effect) {
        auto *file = new QTemporaryFile(QDir::tempPath() + u"/dorvel-cue-XXXXXX.wav"_s, this);
        if (!file->open() || file->write(wav) != wav.size() || !file->flush()) {
            qCWarning(lcPlatform) << "audio: could not prepare a cue:" << file->errorString();
            delete file;
            return;
        }
        effect = new QSoundEffect(this);
        effect->setSource(QUrl::fromLocalFile(file->fileName()));
        m_cues.insert(key, effect);
    }
    effect->play();
}

QtAudioClip::QtAudioClip(const QUrl &url, QObject *parent)
    : AudioClip(url, parent)
    , m_media(new QMediaPlayer(this))
{
    connect(m_media, &QMediaPlayer::mediaStatusChanged, this, [this](QMediaPlayer::MediaStatus s) {
        switch (s) {
        case QMediaPlayer::NoMedia:
            if (m_state == LoadState::Loading)
                m_state = LoadState::Unloaded;
            break;
        case QMediaPlayer::LoadingMedia:
            m_state = LoadState::Loading;
            break;
        case QMediaPlayer::InvalidMedia:
            m_state = LoadState::Failed;
            break;
        default: // loaded, buffering, buffered, stalled, at its end
            if (m_state != LoadState::Failed)
                m_state = LoadState::Loaded;
            break;
        }
    });
    connect(m_media, &QMediaPlayer::errorOccurred, this,
            [this](QMediaPlayer::Error, const QString &text) {
                qCWarning(lcPlatform).noquote() << "audio:" << text;
                // An error after the clip loaded (no output device, say) ends its playback, not
                // its load: the player then reads as idle.
                if (m_state != LoadState::Loaded)
                    m_state = LoadState::Failed;
            });
    m_media->setSource(url);
}

double QtAudioClip::length() const
{
    return m_state == LoadState::Loaded ? double(m_media->duration()) / 1000.0 : 0.0;
}

QtAudioPlayer::QtAudioPlayer(QObject *parent)
    : AudioPlayer(parent)
    , m_output(new QAudioOutput(this))
{
}

QtAudioPlayer::~QtAudioPlayer()
{
    QtAudioPlayer::stop();
    if (m_clip)
        m_clip->media()->setAudioOutput(nullptr);
}

void QtAudioPlayer::setClip(AudioClip *clip)
{
    auto *next = qobject_cast<QtAudioClip *>(clip);
    if (next == m_clip)
        return;
    if (m_clip) {
        m_clip->media()->stop();
        m_clip->media()->setAudioOutput(nullptr);
    }
    m_clip = next;
    if (m_clip) {
        m_clip->media()->setAudioOutput(m_output);
        m_clip->media()->setLoops(m_loop ? QMediaPlayer::Infinite : 1);
    }
}

void QtAudioPlayer::setLoop(bool loop)
{
    m_loop = loop;
    if (m_clip)
        m_clip->media()->setLoops(loop ? QMediaPlayer::Infinite : 1);
}

void QtAudioPlayer::play()
{
    // QMediaPlayer reports "playing" even for a file it could not open; the app would then wait
    // for the end of a song that never starts.
    if (m_clip && m_clip->loadState() == AudioClip::LoadState::Loaded)
        m_clip->media()->play();
}

void QtAudioPlayer::stop()
{
    if (m_clip)
        m_clip->media()->stop();
}

bool QtAudioPlayer::isPlaying() const
{
    if (!m_clip || m_clip->loadState() != AudioClip::LoadState::Loaded)
        return false;
    const QMediaPlayer *media = m_clip->media();
    return media->playbackState() == QMediaPlayer::PlayingState
        && media->error() == QMediaPlayer::NoError
        && media->mediaStatus() != QMediaPlayer::EndOfMedia;
}

double QtAudioPlayer::time() const
{
    return m_clip ? double(m_clip->media()->position()) / 1000.0 : 0.0;
}
