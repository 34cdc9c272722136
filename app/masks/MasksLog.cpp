// SPDX-License-Identifier: MIT
#include "MasksLog.h"

Q_LOGGING_CATEGORY(lcMasks, "dorvel.masks")
