// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <array>

// The word and index tables that the app and the server both hold for the session handshake.
// One definition, linked by both sides: changing a word here changes the protocol.
namespace HandshakeTables {

inline constexpr int kSize = 10;

// The four word tables hold the same words in the same order and differ only in letter case.
const std::array<QString, kSize> &upperWords();
const std::array<QString, kSize> &lowerWords();
// Alternating case, beginning with a capital ("GrUaNa").
const std::array<QString, kSize> &alternatingCapitalFirst();
// Alternating case, beginning with a small letter ("gRuAnA").
const std::array<QString, kSize> &alternatingSmallFirst();

// Positions 0-9, a permutation.
const std::array<int, kSize> &positions();
// Table selectors 0-3.
const std::array<int, kSize> &selectors();

// The answer word for a first word found at `firstPos` in the upper-case table and a second word
// found at `secondPos` in the lower-case table; empty when the selector is out of range.
QString answerWord(int firstPos, int secondPos);

} // namespace HandshakeTables
