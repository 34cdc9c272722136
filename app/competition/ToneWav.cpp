// SPDX-License-Identifier: MIT
#include "ToneWav.h"

#include <QList>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {
void put16(QByteArray &b, quint16 v)
{
    char raw[2];
    qToLittleEndian(v, raw);
    b.append(raw, 2);
}
void put32(QByteArray &b, quint32 v)
{
    char raw[4];
    qToLittleEndian(v, raw);
    b.append(raw, 4);
}

QByteArray wav(const QList<qint16> &samples, int sampleRate)
{
    const quint32 dataBytes = quint32(samples.size()) * 2;
    QByteArray b;
    b.reserve(int(44 + dataBytes));
    b.append("RIFF", 4);
    put32(b, 36 + dataBytes);
    b.append("WAVEfmt ", 8);
    put32(b, 16);
    put16(b, 1); // PCM
    put16(b, 1); // mono
    put32(b, quint32(sampleRate));
    put32(b, quint32(sampleRate) * 2);
    put16(b, 2);
    put16(b, 16);
    b.append("data", 4);
    put32(b, dataBytes);
    for (qint16 s : samples)
        put16(b, quint16(s));
    return b;
}

void appendTone(QList<qint16> &out, double hz, double seconds, int rate)
{
    const int n = std::max(1, int(seconds * rate));
    const int fade = std::min(n / 4, rate / 100); // 10 ms
    for (int i = 0; i < n; ++i) {
        double gain = 0.6;
        if (i < fade)
            gain *= double(i) / fade;
        else if (i >= n - fade)
            gain *= double(n - 1 - i) / fade;
        out.append(
            qint16(std::lround(gain * 32767.0 * std::sin(2.0 * std::numbers::pi * hz * i / rate))));
    }
}
} // namespace

namespace ToneWav {

QByteArray tone(double frequencyHz, double seconds, int sampleRate)
{
    QList<qint16> samples;
    appendTone(samples, frequencyHz, seconds, sampleRate);
    return wav(samples, sampleRate);
}

QByteArray fimDeRound()
{
    return tone(440.0, 0.8);
}

QByteArray fimDeIntervalo()
{
    QList<qint16> samples;
    appendTone(samples, 880.0, 0.15, 22050);
    samples.append(QList<qint16>(22050 / 10, 0));
    appendTone(samples, 880.0, 0.15, 22050);
    return wav(samples, 22050);
}

} // namespace ToneWav
