// SPDX-License-Identifier: MIT
#pragma once

#include "ScriptedHttpMessages.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <functional>

class ScriptedHttpConnection;

// A local HTTP/1.1 peer for transport tests, run in the test's own thread and event loop: it
// records every request exactly as received and answers from a script, or refuses, stalls, drops or
// floods. Listens on 127.0.0.1 only.
//
// Which reply a request gets: the handler when one is set; otherwise the next queued reply;
// otherwise the default reply (200 with an empty body until changed).
class ScriptedHttpServer : public QObject
{
    Q_OBJECT

public:
    using Request = ScriptedHttpRequest;
    using Reply = ScriptedHttpReply;
    using Handler = std::function<Reply(const Request &)>;

    explicit ScriptedHttpServer(QObject *parent = nullptr);
    ~ScriptedHttpServer() override;

    // Port 0 picks a free one. Listening again on the port of an earlier stopListening() works.
    bool listen(quint16 port = 0);
    bool isListening() const { return m_listener.isListening(); }
    // Closes the listening socket, so new connections are refused; the port is kept for a later
    // listen(port()). Open connections are closed too unless told otherwise: a client's idle
    // keep-alive connection would otherwise still reach the server.
    void stopListening(bool closeOpenConnections = true);
    // The port listened on, still known after stopListening(); 0 before the first listen().
    quint16 port() const { return m_port; }
    QString baseUrl() const; // "http://127.0.0.1:PORT"

    const QList<Request> &requests() const { return m_requests; }
    int requestCount() const { return int(m_requests.size()); }
    void clearRequests() { m_requests.clear(); }

    // TCP connections accepted since construction, and those open now.
    int connectionCount() const { return m_acceptedCount; }
    int openConnectionCount() const;

    void enqueue(const Reply &reply) { m_queue.append(reply); }
    int queuedReplyCount() const { return int(m_queue.size()); }
    void clearQueue() { m_queue.clear(); }
    void setDefaultReply(const Reply &reply) { m_defaultReply = reply; }
    void setHandler(Handler handler) { m_handler = std::move(handler); }

    // Closes the connections held open by Stall replies.
    void releaseStalled();
    int stalledCount() const;
    // Closes every open client connection, stalled or not.
    void closeConnections();

signals:
    // Emitted once the request is in requests(), before its reply is chosen: a slot may still
    // enqueue or change the handler for it.
    void requestReceived(int index);

private:
    void onNewConnection();
    Reply respond(Request &&request);
    void onConnectionClosed(ScriptedHttpConnection *connection);

    QTcpServer m_listener;
    quint16 m_port = 0;
    QList<ScriptedHttpConnection *> m_connections;
    int m_acceptedCount = 0;
    QList<Request> m_requests;
    QList<Reply> m_queue;
    Reply m_defaultReply;
    Handler m_handler;
};
