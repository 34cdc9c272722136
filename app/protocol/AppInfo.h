// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The application's identity; fixed at build time.
struct AppInfo
{
    static inline const QString appName = QStringLiteral("DorvelSystem");
    static inline const QString appNameID = QStringLiteral("DORVEL_SYSTEM");
    static inline const QString mainSceneName = QStringLiteral("DorvelSystem");
    static inline const QString urlService = QStringLiteral("/WebKeltService/ServLet");
};
