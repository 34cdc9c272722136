// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The display name; a few panels title their dialogs with it instead of AppInfo::appName.
struct PlatformConfig
{
    static inline const QString applicationName = QStringLiteral("DORVEL System");
};
