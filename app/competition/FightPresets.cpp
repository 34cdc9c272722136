// SPDX-License-Identifier: MIT
#include "FightPresets.h"

using namespace Qt::StringLiterals;

namespace FightPresets {

FightPreset livre()
{
    return {u"Livre"_s, 3, 60, 60, 1, 2, 3, 4, 1, 12, 3, 60, 0, false};
}

FightPreset worldTaekwondo()
{
    return {u"World Taekwondo"_s, 3, 120, 60, 1, 2, 4, 5, 1, 12, 3, 60, 5, true};
}

QList<FightPreset> all()
{
    return {livre(), worldTaekwondo()};
}

} // namespace FightPresets
