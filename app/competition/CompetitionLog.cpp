// SPDX-License-Identifier: MIT
#include "CompetitionLog.h"

Q_LOGGING_CATEGORY(lcCompetition, "dorvel.competition")
