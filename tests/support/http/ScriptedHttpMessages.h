// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <utility>

using ScriptedHttpHeaders = QList<std::pair<QByteArray, QByteArray>>;

// One request as it arrived on the wire: the target is the raw request-target, not a decoded URL,
// so tests see exactly which bytes the client's encoding produced.
struct ScriptedHttpRequest
{
    QByteArray method;
    QByteArray target;
    QByteArray version;
    ScriptedHttpHeaders headers; // in arrival order, names as sent
    QByteArray body;
    int connectionId = 0; // 1 for the first TCP connection accepted, 2 for the next, ...

    // First value of the header, names compared case-insensitively; null when absent.
    QByteArray header(QByteArrayView name) const;
    bool hasHeader(QByteArrayView name) const;
};

// Mind the client's own retry: a plain QNetworkAccessManager sends a request again (POST too), on a
// new connection, when the connection closes before any byte of the reply; how many times varies
// (two or three sends were seen). The app's transport stops that (OneShotBody), other clients do
// not. So a Drop, or a releaseStalled(), consumes the next replies too: make
// Drop the default reply (or the handler's answer) when every send must fail, and never expect an
// exact requestCount() after one.
struct ScriptedHttpReply
{
    enum class Behaviour {
        Normal, // status, headers and body, then keep the connection alive
        Stall, // read the request, never answer, keep the socket open until released
        Drop, // close the connection without answering
        Flood, // 200 with a body that never ends, written only as fast as the client drains it
        Huge, // Content-Length hugeSize, the body streamed in chunks
    };

    int status = 200;
    ScriptedHttpHeaders headers;
    // The body of a Normal reply; for Flood and Huge the pattern repeated to fill the stream ("x"
    // if empty).
    QByteArray body;
    Behaviour behaviour = Behaviour::Normal;
    qint64 hugeSize = 0;
    qint64 chunkSize = 64 * qint64(1024);

    static ScriptedHttpReply ok(const QByteArray &body);
    static ScriptedHttpReply withStatus(int status, const QByteArray &body = {});
    static ScriptedHttpReply stall();
    static ScriptedHttpReply drop();
    static ScriptedHttpReply flood(qint64 chunkSize = 64 * qint64(1024));
    static ScriptedHttpReply huge(qint64 size, const QByteArray &pattern = {});

    ScriptedHttpReply &addHeader(const QByteArray &name, const QByteArray &value);
};
