// SPDX-License-Identifier: MIT
#pragma once

#include "ScriptedHttpMessages.h"

// The HTTP/1.1 framing of ScriptedHttpServer, kept apart from the socket handling.
namespace ScriptedHttpWire {

// Large enough for any request the app makes (photo uploads are a few MB), small enough that a
// runaway client cannot make the test process swell.
constexpr qsizetype kMaxHead = 64 * qsizetype(1024);
constexpr qint64 kMaxBody = 64 * qint64(1024 * 1024);

struct HeadResult
{
    int errorStatus = 0; // 0 when the head is sound
    const char *error = "";
    qint64 bodyLength = 0;
    bool keepAlive = true;
};

// head: the request line and header lines, without the blank line that ends them.
HeadResult parseRequestHead(const QByteArray &head, ScriptedHttpRequest &request);

// Status line and headers, blank line included. Adds Content-Type and Content-Length when the reply
// does not set them; clears keepAlive when the reply or its behaviour ends the connection.
QByteArray replyHead(const ScriptedHttpReply &reply, bool &keepAlive);

QByteArray errorReply(int status, const QByteArray &message);

// The reply's pattern repeated to about chunkSize, a whole number of times so that the pattern runs
// on unbroken from one chunk to the next.
QByteArray patternChunk(const QByteArray &pattern, qint64 chunkSize);

} // namespace ScriptedHttpWire
