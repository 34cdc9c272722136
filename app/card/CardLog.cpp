// SPDX-License-Identifier: MIT
#include "CardLog.h"

Q_LOGGING_CATEGORY(lcCard, "dorvel.card")
