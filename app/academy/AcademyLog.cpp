// SPDX-License-Identifier: MIT
#include "AcademyLog.h"

Q_LOGGING_CATEGORY(lcAcademy, "dorvel.academy")
