// SPDX-License-Identifier: MIT
#pragma once

#include <QColor>
#include <QImage>
#include <QList>

// The pictures of the card's front: the belt colours of the white card (codes up to 13) and the
// backgrounds of the black-belt card (codes from 14).
namespace CardDesigns {

// Belt colour by graduation code, entries 0 to 10. The Gub grades count down from 10 (the
// beginner) to 1; a grade between two colours wears the lower colour with a stripe of the next,
// and the card paints it in the stripe's colour, the one that tells the grade apart:
//
// | entry | belt                         | colour  |
// |-------|------------------------------|---------|
// | 0     | black (1st to 3rd Dan)       | #1b1b1b |
// | 1     | red with black stripe        | #c8102e (the stripe's end turns black) |
// | 2     | red                          | #c8102e |
// | 3     | blue with red stripe         | #e0524f |
// | 4     | blue                         | #1f5fbf |
// | 5     | green with blue stripe       | #3a8fd6 |
// | 6     | green                        | #2e9e3e |
// | 7     | orange with green stripe     | #7cc24a |
// | 8     | orange                       | #f28c28 |
// | 9     | yellow                       | #f5d10f |
// | 10    | white                        | #f4f4f4 |
QList<QColor> beltColours();

// Backgrounds 0 to 15. Entries 1 to 6 are the Dan cards (4th to 9th Dan, and code 20), 7 to 15
// the Pon cards (1st to 9th Pon); entry 0, which no valid code reaches, is the plain federation
// card used for codes outside the table.
QList<QImage> backgrounds();

inline constexpr int kBackgroundWidth = 640;
inline constexpr int kBackgroundHeight = 404;

} // namespace CardDesigns
