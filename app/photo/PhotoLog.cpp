// SPDX-License-Identifier: MIT
#include "PhotoLog.h"

Q_LOGGING_CATEGORY(lcPhoto, "dorvel.photo")
