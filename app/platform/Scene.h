// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

// A scene owns its controllers (as QObject children) and names the QML file that draws it.
// Destroying the scene destroys its controllers and its open dialogs.
class Scene : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Scenes are built by SceneManager")
    Q_PROPERTY(QString name READ name CONSTANT)
    Q_PROPERTY(QUrl qmlUrl READ qmlUrl CONSTANT)
public:
    Scene(const QString &name, const QUrl &qmlUrl, QObject *parent = nullptr);
    ~Scene() override;

    QString name() const { return m_name; }
    QUrl qmlUrl() const { return m_qmlUrl; }

Q_SIGNALS:
    void aboutToBeDestroyed();

private:
    QString m_name;
    QUrl m_qmlUrl;
};
