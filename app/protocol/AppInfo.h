// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The application's identity; fixed at build time.
struct AppInfo
{
    static inline const QString appName = QStringLiteral("DorvelSystem");
    static inline const QString appNameID = QStringLiteral("DORVEL_SYSTEM");
    // The scenes' names, for every layer that loads one; the scenes themselves sit above all
    // of them.
    static inline const QString mainSceneName = QStringLiteral("DorvelSystem");
    static inline const QString splashSceneName = QStringLiteral("SplashScreen");
    static inline const QString qrCodeSceneName = QStringLiteral("QRCode");
    static inline const QString urlService = QStringLiteral("/WebKeltService/ServLet");
};
