// SPDX-License-Identifier: MIT
#include "Scene.h"

Scene::Scene(const QString &name, const QUrl &qmlUrl, QObject *parent)
    : QObject(parent)
    , m_name(name)
    , m_qmlUrl(qmlUrl)
{
    setObjectName(name);
}

Scene::~Scene() = default;
