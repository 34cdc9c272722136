// SPDX-License-Identifier: MIT
#include "RecordsLog.h"

Q_LOGGING_CATEGORY(lcRecords, "dorvel.records")
