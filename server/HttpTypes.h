// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>

#include <functional>

// What the HTTP layer hands to the protocol layer and gets back: kept free of Beast types so the
// actions can be tested without sockets.
struct HttpRequest
{
    bool isPost = false;
    QByteArray query; // the text after "?", still percent-encoded
    QByteArray body;
    QByteArray contentType;
};

struct HttpReply
{
    int status = 200;
    QByteArray contentType = QByteArrayLiteral("text/plain; charset=utf-8");
    QByteArray body;
};

using HttpHandler = std::function<HttpReply(const HttpRequest &)>;
