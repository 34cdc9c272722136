// SPDX-License-Identifier: MIT
#pragma once

#include "ScriptedHttpMessages.h"

#include <QObject>

#include <functional>

class QTcpSocket;

// One accepted TCP connection of ScriptedHttpServer: parses requests one after another (keep-alive)
// and writes the reply the server picks for each. Internal to the server.
class ScriptedHttpConnection : public QObject
{
    Q_OBJECT

public:
    using Responder = std::function<ScriptedHttpReply(ScriptedHttpRequest &&)>;

    ScriptedHttpConnection(QTcpSocket *socket, int id, Responder responder, QObject *parent);
    ~ScriptedHttpConnection() override;

    // Call once the closed() signal is connected.
    void start();
    bool isStalled() const { return m_state == State::Stalled; }
    bool isOpen() const { return m_state != State::Closed; }
    // Closes after whatever is already queued for writing has gone out.
    void close();

signals:
    void closed(ScriptedHttpConnection *self);

private:
    enum class State { ReadingHead, ReadingBody, Streaming, Stalled, Closing, Closed };

    void onReadyRead();
    void processBuffer();
    bool parseHead(); // false: need more bytes or the connection was failed
    void dispatch();
    void startReply(const ScriptedHttpReply &reply);
    void pump();
    void finishReply();
    void fail(int status, const char *why);
    void onDisconnected();

    QTcpSocket *m_socket;
    int m_id;
    Responder m_responder;
    State m_state = State::ReadingHead;
    QByteArray m_buffer;
    ScriptedHttpRequest m_request;
    qint64 m_bodyLength = 0;
    bool m_keepAlive = true;
    bool m_headOnly = false;
    bool m_processing = false;
    // Streaming (Flood, Huge): remaining < 0 means without end.
    QByteArray m_chunk;
    qint64 m_remaining = 0;
};
