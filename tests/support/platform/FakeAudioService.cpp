// SPDX-License-Identifier: MIT
#include "FakeAudioService.h"

#include "FrameLoop.h"

#include <QFileInfo>

using namespace Qt::StringLiterals;

FakeAudioService::FakeAudioService(QObject *parent)
    : AudioService(parent)
{
}

AudioClip *FakeAudioService::loadClip(const QUrl &fileUrl, QObject *parent, QString *error)
{
    if (!fileUrl.isValid() || !fileUrl.isLocalFile()) {
        if (error)
            *error = u"not a local file address: "_s + fileUrl.toString();
        return nullptr;
    }
    m_loads.append(fileUrl);
    auto *clip = new FakeAudioClip(fileUrl, m_clipLength, parent);
    const QFileInfo file(fileUrl.toLocalFile());
    const bool readable = file.isFile() && file.isReadable();
    if (FrameLoop *loop = FrameLoop::instance()) {
        loop->invokeNextFrame(clip, [clip, readable] {
            clip->m_state = readable ? AudioClip::LoadState::Loaded : AudioClip::LoadState::Failed;
        });
    }
    return clip;
}

AudioPlayer *FakeAudioService::createPlayer(QObject *parent)
{
    return new FakeAudioPlayer(this, parent);
}

FakeAudioClip::FakeAudioClip(const QUrl &url, double length, QObject *parent)
    : AudioClip(url, parent)
    , m_length(length)
{
}

FakeAudioPlayer::FakeAudioPlayer(FakeAudioService *service, QObject *parent)
    : AudioPlayer(parent)
    , m_service(service)
{
}

double FakeAudioPlayer::now() const
{
    FrameLoop *loop = FrameLoop::instance();
    return loop ? loop->realTime() : 0.0;
}

void FakeAudioPlayer::setClip(AudioClip *clip)
{
    m_playing = false;
    m_clip = clip;
}

void FakeAudioPlayer::play()
{
    if (!m_clip || m_clip->loadState() != AudioClip::LoadState::Loaded)
        return;
    if (m_service && !m_service->m_outputAvailable) {
        if (auto *clip = qobject_cast<FakeAudioClip *>(m_clip.data()))
            clip->m_state = AudioClip::LoadState::Failed;
        return;
    }
    m_playing = true;
    m_startedAt = now();
    if (m_service)
        m_service->m_plays.append(m_clip->url());
}

bool FakeAudioPlayer::isPlaying() const
{
    return m_playing && m_clip && (m_loop || now() - m_startedAt < m_clip->length());
}

double FakeAudioPlayer::time() const
{
    if (!m_playing || !m_clip)
        return 0.0;
    const double t = now() - m_startedAt;
    return m_loop || t < m_clip->length() ? t : m_clip->length();
}
