// SPDX-License-Identifier: MIT
#pragma once

#include <QObject>

class TarnServicesAPI;
class TarnServicesMobileAPI;
class GenericAPI;

// The long-lived object named "TarnServicesAPI" that carries the transport, the session and the
// SMS components. It is kept in SceneManager's registry of persistent objects.
class ServiceObject : public QObject
{
    Q_OBJECT
public:
    static inline const QString kName = QStringLiteral("TarnServicesAPI");

    explicit ServiceObject(QObject *parent = nullptr);

    TarnServicesAPI *transport() const { return m_transport; }
    TarnServicesMobileAPI *session() const { return m_session; }
    GenericAPI *generic() const { return m_generic; }

private:
    TarnServicesAPI *m_transport;
    TarnServicesMobileAPI *m_session;
    GenericAPI *m_generic;
};
