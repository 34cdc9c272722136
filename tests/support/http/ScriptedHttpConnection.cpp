// SPDX-License-Identifier: MIT
#include "ScriptedHttpConnection.h"
#include "ScriptedHttpLog.h"
#include "ScriptedHttpWire.h"

#include <QScopedValueRollback>
#include <QTcpSocket>

namespace {

// Streaming tops the socket's user-space buffer up to this much, so memory stays flat however long
// a Flood runs.
constexpr qint64 kHighWater = 256 * qint64(1024);

} // namespace

using namespace ScriptedHttpWire;

ScriptedHttpConnection::ScriptedHttpConnection(QTcpSocket *socket, int id, Responder responder,
                                               QObject *parent)
    : QObject(parent)
    , m_socket(socket)
    , m_id(id)
    , m_responder(std::move(responder))
{
    m_socket->setParent(this);
    connect(m_socket, &QTcpSocket::readyRead, this, &ScriptedHttpConnection::onReadyRead);
    connect(m_socket, &QTcpSocket::bytesWritten, this, &ScriptedHttpConnection::pump);
    connect(m_socket, &QTcpSocket::stateChanged, this, [this](QAbstractSocket::SocketState s) {
        if (s == QAbstractSocket::UnconnectedState)
            onDisconnected();
    });
}

void ScriptedHttpConnection::start()
{
    // The client may already have sent its request, or even gone, before the server got here.
    if (m_socket->state() == QAbstractSocket::UnconnectedState)
        onDisconnected();
    else if (m_socket->bytesAvailable() > 0)
        onReadyRead();
}

ScriptedHttpConnection::~ScriptedHttpConnection()
{
    m_socket->disconnect(this);
    m_socket->abort();
}

void ScriptedHttpConnection::close()
{
    if (m_state == State::Closing || m_state == State::Closed)
        return;
    m_state = State::Closing;
    m_chunk.clear();
    if (m_socket->state() == QAbstractSocket::UnconnectedState)
        onDisconnected();
    else
        m_socket->disconnectFromHost();
}

void ScriptedHttpConnection::onDisconnected()
{
    if (m_state == State::Closed)
        return;
    m_state = State::Closed;
    m_chunk.clear();
    m_buffer.clear();
    emit closed(this);
}

void ScriptedHttpConnection::onReadyRead()
{
    const QByteArray data = m_socket->readAll();
    // A stalled or closing connection has nothing more to say; a Flood never reads another request.
    if (m_state == State::Stalled || m_state == State::Closing || m_state == State::Closed
        || (m_state == State::Streaming && m_remaining < 0))
        return;
    m_buffer.append(data);
    if (m_state == State::ReadingHead || m_state == State::ReadingBody)
        processBuffer();
}

void ScriptedHttpConnection::processBuffer()
{
    // A reply finished from inside dispatch() lands back in this loop rather than recursing.
    if (m_processing)
        return;
    const QScopedValueRollback guard(m_processing, true);
    for (;;) {
        if (m_state == State::ReadingHead && !parseHead())
            return;
        if (m_state != State::ReadingBody || m_buffer.size() < m_bodyLength)
            return;
        m_request.body = m_buffer.left(m_bodyLength);
        m_buffer.remove(0, m_bodyLength);
        dispatch();
    }
}

bool ScriptedHttpConnection::parseHead()
{
    while (m_buffer.startsWith("\r\n"))
        m_buffer.remove(0, 2);
    const qsizetype end = m_buffer.indexOf("\r\n\r\n");
    if (end < 0 || end > kMaxHead) {
        if (end > kMaxHead || m_buffer.size() > kMaxHead)
            fail(431, "request head too large");
        return false;
    }
    m_request = {};
    m_request.connectionId = m_id;
    const HeadResult head = parseRequestHead(m_buffer.left(end), m_request);
    m_buffer.remove(0, end + 4);
    if (head.errorStatus != 0) {
        fail(head.errorStatus, head.error);
        return false;
    }
    m_bodyLength = head.bodyLength;
    m_keepAlive = head.keepAlive;
    m_headOnly = m_request.method == "HEAD";
    m_state = State::ReadingBody;
    return true;
}

void ScriptedHttpConnection::dispatch()
{
    qCDebug(lcTestHttp) << "connection" << m_id << m_request.method << m_request.target;
    const ScriptedHttpReply reply = m_responder(std::move(m_request));
    m_request = {};
    // The test's handler may have closed this connection (stopListening, closeConnections).
    if (m_state != State::ReadingBody)
        return;
    startReply(reply);
}

void ScriptedHttpConnection::startReply(const ScriptedHttpReply &reply)
{
    using B = ScriptedHttpReply::Behaviour;
    if (reply.behaviour == B::Stall) {
        m_state = State::Stalled;
        m_buffer.clear();
        return;
    }
    if (reply.behaviour == B::Drop) {
        close();
        return;
    }

    const QByteArray head = replyHead(reply, m_keepAlive);
    m_socket->write(head);

    if (reply.behaviour == B::Normal || m_headOnly) {
        if (!m_headOnly)
            m_socket->write(reply.body);
        finishReply();
        return;
    }
    m_state = State::Streaming;
    m_chunk = patternChunk(reply.body, reply.chunkSize);
    m_remaining = reply.behaviour == B::Flood ? -1 : qMax<qint64>(0, reply.hugeSize);
    pump();
}

void ScriptedHttpConnection::pump()
{
    if (m_state != State::Streaming)
        return;
    while (m_remaining != 0 && m_socket->bytesToWrite() < kHighWater) {
        const qint64 n
            = m_remaining < 0 ? m_chunk.size() : qMin<qint64>(m_chunk.size(), m_remaining);
        if (m_socket->write(m_chunk.constData(), n) != n) {
            close();
            return;
        }
        if (m_remaining > 0)
            m_remaining -= n;
    }
    if (m_remaining == 0)
        finishReply();
}

void ScriptedHttpConnection::finishReply()
{
    m_chunk.clear();
    if (!m_keepAlive) {
        close();
        return;
    }
    m_state = State::ReadingHead;
    processBuffer();
}

void ScriptedHttpConnection::fail(int status, const char *why)
{
    qCWarning(lcTestHttp) << "connection" << m_id << "rejected a request:" << why;
    m_socket->write(errorReply(status, why));
    m_keepAlive = false;
    close();
}
