// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUrl>

// Where the app's QML lives in the resources. Qt 6.4 cannot load a module's file by type name,
// so files are loaded by their qrc: URL under the module's explicit resource prefix.
namespace QmlPaths {
inline const QString kModuleRoot = QStringLiteral("qrc:/Dorvel/");

inline QUrl mainUrl()
{
    return QUrl(kModuleRoot + QStringLiteral("Main.qml"));
}

// The file of a scene: app/qml/scenes/<name>.qml.
inline QUrl sceneUrl(const QString &sceneName)
{
    return QUrl(kModuleRoot + QStringLiteral("scenes/") + sceneName + QStringLiteral(".qml"));
}
} // namespace QmlPaths
