// SPDX-License-Identifier: MIT
#include "WidgetsLog.h"

Q_LOGGING_CATEGORY(lcWidgets, "dorvel.ui.widgets")
