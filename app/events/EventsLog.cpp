// SPDX-License-Identifier: MIT
#include "EventsLog.h"

Q_LOGGING_CATEGORY(lcEvents, "dorvel.events")
