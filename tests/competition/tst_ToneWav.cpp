// SPDX-License-Identifier: MIT
#include "ToneWav.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdlib>

namespace {
quint32 u32(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint32>(b.constData() + at);
}
quint16 u16(const QByteArray &b, int at)
{
    return qFromLittleEndian<quint16>(b.constData() + at);
}
qint16 sample(const QByteArray &b, int index)
{
    return qFromLittleEndian<qint16>(b.constData() + 44 + std::ptrdiff_t(2) * index);
}
} // namespace

// The signals are whole PCM files a player accepts: the header's sizes match the bytes, and the
// tone starts and ends at silence (no click) with a loud middle.
TEST(ToneWav, SignalsAreWellFormedPcmWithoutClicks)
{
    for (const QByteArray &wav :
         {ToneWav::fimDeRound(), ToneWav::fimDeIntervalo(), ToneWav::tone(1000.0, 0.05, 8000)}) {
        ASSERT_GE(wav.size(), 46);
        EXPECT_EQ(wav.left(4), "RIFF");
        EXPECT_EQ(u32(wav, 4), quint32(wav.size() - 8));
        EXPECT_EQ(wav.mid(8, 8), "WAVEfmt ");
        EXPECT_EQ(u16(wav, 20), 1); // PCM
        EXPECT_EQ(u16(wav, 22), 1); // mono
        EXPECT_EQ(u16(wav, 34), 16);
        EXPECT_EQ(u32(wav, 28), u32(wav, 24) * 2); // bytes per second
        EXPECT_EQ(wav.mid(36, 4), "data");
        const int samples = int(u32(wav, 40) / 2);
        EXPECT_EQ(44 + 2 * samples, wav.size());
        EXPECT_LT(std::abs(sample(wav, 0)), 100);
        EXPECT_LT(std::abs(sample(wav, samples - 1)), 100);
        int peak = 0;
        for (int i = 0; i < samples; ++i)
            peak = std::max(peak, std::abs(int(sample(wav, i))));
        EXPECT_GT(peak, 16000);
    }
    EXPECT_EQ(u32(ToneWav::tone(440.0, 1.0, 8000), 40), 16000u);
}
