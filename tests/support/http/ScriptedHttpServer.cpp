// SPDX-License-Identifier: MIT
#include "ScriptedHttpServer.h"
#include "ScriptedHttpConnection.h"
#include "ScriptedHttpLog.h"

#include <QHostAddress>
#include <QTcpSocket>

ScriptedHttpServer::ScriptedHttpServer(QObject *parent)
    : QObject(parent)
{
    connect(&m_listener, &QTcpServer::newConnection, this, &ScriptedHttpServer::onNewConnection);
}

ScriptedHttpServer::~ScriptedHttpServer()
{
    m_listener.close();
    // Deleted here, not left to ~QObject, so no socket signal reaches a half-destroyed server.
    const QList<ScriptedHttpConnection *> connections = std::exchange(m_connections, {});
    for (ScriptedHttpConnection *connection : connections) {
        connection->disconnect(this);
        delete connection;
    }
}

bool ScriptedHttpServer::listen(quint16 port)
{
    if (m_listener.isListening()) {
        if (port == 0 || port == m_listener.serverPort())
            return true;
        m_listener.close();
    }
    // QTcpServer sets SO_REUSEADDR on Unix, so the port of an earlier listen() can be taken again
    // even while its old connections sit in TIME_WAIT.
    if (!m_listener.listen(QHostAddress::LocalHost, port)) {
        qCWarning(lcTestHttp) << "cannot listen on port" << port << m_listener.errorString();
        return false;
    }
    m_port = m_listener.serverPort();
    return true;
}

void ScriptedHttpServer::stopListening(bool closeOpenConnections)
{
    m_listener.close();
    if (closeOpenConnections)
        closeConnections();
}

QString ScriptedHttpServer::baseUrl() const
{
    return QStringLiteral("http://127.0.0.1:%1").arg(m_port);
}

int ScriptedHttpServer::openConnectionCount() const
{
    int open = 0;
    for (const ScriptedHttpConnection *connection : m_connections)
        open += connection->isOpen() ? 1 : 0;
    return open;
}

int ScriptedHttpServer::stalledCount() const
{
    int stalled = 0;
    for (const ScriptedHttpConnection *connection : m_connections)
        stalled += connection->isStalled() ? 1 : 0;
    return stalled;
}

void ScriptedHttpServer::releaseStalled()
{
    // close() may remove connections from the list through onConnectionClosed.
    const QList<ScriptedHttpConnection *> connections = m_connections;
    for (ScriptedHttpConnection *connection : connections) {
        if (connection->isStalled())
            connection->close();
    }
}

void ScriptedHttpServer::closeConnections()
{
    const QList<ScriptedHttpConnection *> connections = m_connections;
    for (ScriptedHttpConnection *connection : connections)
        connection->close();
}

void ScriptedHttpServer::onNewConnection()
{
    while (QTcpSocket *socket = m_listener.nextPendingConnection()) {
        ++m_acceptedCount;
        auto *connection = new ScriptedHttpConnection(
            socket, m_acceptedCount,
            [this](Request &&request) { return respond(std::move(request)); }, this);
        m_connections.append(connection);
        connect(connection, &ScriptedHttpConnection::closed, this,
                &ScriptedHttpServer::onConnectionClosed);
        connection->start();
    }
}

ScriptedHttpServer::Reply ScriptedHttpServer::respond(Request &&request)
{
    // The handler gets its own copy: a slot of requestReceived may clear the log.
    const Request received = std::move(request);
    m_requests.append(received);
    emit requestReceived(int(m_requests.size()) - 1);
    if (m_handler)
        return m_handler(received);
    if (!m_queue.isEmpty())
        return m_queue.takeFirst();
    return m_defaultReply;
}

void ScriptedHttpServer::onConnectionClosed(ScriptedHttpConnection *connection)
{
    if (m_connections.removeOne(connection))
        connection->deleteLater();
}
