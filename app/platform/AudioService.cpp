// SPDX-License-Identifier: MIT
#include "AudioService.h"

#include "CurrentInstance.h"

namespace {
CurrentInstance<AudioService> s_current;
}

AudioClip::AudioClip(const QUrl &url, QObject *parent)
    : QObject(parent)
    , m_url(url)
    , m_name(url.fileName())
{
}

AudioClip::~AudioClip() = default;

AudioPlayer::AudioPlayer(QObject *parent)
    : QObject(parent)
{
}

AudioPlayer::~AudioPlayer() = default;

AudioService::AudioService(QObject *parent)
    : QObject(parent)
{
    s_current.add(this);
}

AudioService::~AudioService()
{
    s_current.remove(this);
}

void AudioService::playCue(const QByteArray &)
{
}

AudioService *AudioService::instance()
{
    return s_current.current();
}
