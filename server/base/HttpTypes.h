// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// What the HTTP layer hands to the protocol layer and gets back: kept free of Beast types so the
// actions can be tested without sockets.
struct HttpRequest
{
    bool isPost = false;
    QByteArray query; // the text after "?", still percent-encoded
    QByteArray body;
    QByteArray contentType;
    // The client's address as the limits count it (clientAddressKey): an IPv4 address, or the
    // /64 network of an IPv6 one.
    QString peer;
};

struct HttpReply
{
    int status = 200;
    QByteArray contentType = QByteArrayLiteral("text/plain; charset=utf-8");
    QByteArray body;
};

using HttpHandler = std::function<HttpReply(const HttpRequest &)>;
