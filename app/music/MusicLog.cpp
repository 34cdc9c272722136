// SPDX-License-Identifier: MIT
#include "MusicLog.h"

Q_LOGGING_CATEGORY(lcMusic, "dorvel.music")
