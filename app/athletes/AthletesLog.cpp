// SPDX-License-Identifier: MIT
#include "AthletesLog.h"

Q_LOGGING_CATEGORY(lcAthletes, "dorvel.athletes")
