// SPDX-License-Identifier: MIT
#include "ScriptedHttpLog.h"

// Per-request lines only on demand (QT_LOGGING_RULES="dorvel.test.http.debug=true").
Q_LOGGING_CATEGORY(lcTestHttp, "dorvel.test.http", QtInfoMsg)
