// SPDX-License-Identifier: MIT
#include "PlatformLog.h"

Q_LOGGING_CATEGORY(lcPlatform, "dorvel.platform")
