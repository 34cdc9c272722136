// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

// The scoreboard's signals, made here rather than shipped: a sine tone with short fades (no
// click at either end) as a 16-bit mono PCM WAV file.
namespace ToneWav {
QByteArray tone(double frequencyHz, double seconds, int sampleRate = 22050);
// End of a round: a long low tone. End of an interval: two short high ones.
QByteArray fimDeRound();
QByteArray fimDeIntervalo();
} // namespace ToneWav
