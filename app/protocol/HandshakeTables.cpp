// SPDX-License-Identifier: MIT
#include "HandshakeTables.h"

namespace HandshakeTables {
namespace {

// Taekwondo vocabulary, letters only, 5 to 8 letters each, no word repeated.
constexpr const char16_t *kBaseWords[kSize]
    = {u"chagui", u"poomsae", u"kyorugui", u"dobok", u"hyeong",
       u"kihap",  u"sabum",   u"jireugi",  u"makgi", u"dojang"};

std::array<QString, kSize> build(int mode)
{
    std::array<QString, kSize> out;
    for (int i = 0; i < kSize; ++i) {
        QString w = QString::fromUtf16(kBaseWords[i]);
        for (qsizetype c = 0; c < w.size(); ++c) {
            bool upper = false;
            switch (mode) {
            case 0:
                upper = true;
                break;
            case 1:
                upper = false;
                break;
            case 2:
                upper = (c % 2) == 0;
                break;
            case 3:
                upper = (c % 2) == 1;
                break;
            }
            w[c] = upper ? w[c].toUpper() : w[c].toLower();
        }
        out[i] = w;
    }
    return out;
}

} // namespace

const std::array<QString, kSize> &upperWords()
{
    static const auto t = build(0);
    return t;
}
const std::array<QString, kSize> &lowerWords()
{
    static const auto t = build(1);
    return t;
}
const std::array<QString, kSize> &alternatingCapitalFirst()
{
    static const auto t = build(2);
    return t;
}
const std::array<QString, kSize> &alternatingSmallFirst()
{
    static const auto t = build(3);
    return t;
}

const std::array<int, kSize> &positions()
{
    static constexpr std::array<int, kSize> t = {7, 2, 9, 4, 0, 6, 1, 8, 3, 5};
    return t;
}

const std::array<int, kSize> &selectors()
{
    static constexpr std::array<int, kSize> t = {2, 0, 3, 1, 1, 3, 0, 2, 3, 0};
    return t;
}

QString answerWord(int firstPos, int secondPos)
{
    if (firstPos < 0 || firstPos >= kSize || secondPos < 0 || secondPos >= kSize)
        return {};
    const int idx = positions()[firstPos];
    switch (selectors()[secondPos]) {
    case 0:
        return upperWords()[idx];
    case 1:
        return lowerWords()[idx];
    case 2:
        return alternatingCapitalFirst()[idx];
    case 3:
        return alternatingSmallFirst()[idx];
    default:
        return {};
    }
}

} // namespace HandshakeTables
