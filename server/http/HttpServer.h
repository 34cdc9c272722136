// SPDX-License-Identifier: MIT
#pragma once

#include "HttpTypes.h"
#include "ServerOptions.h"

#include <QString>

#include <functional>
#include <memory>
#include <string_view>

// The HTTP side of the service: one listener, a pool of io_context threads (one context per
// thread, so a connection and its database connection stay on one thread), TLS when configured,
// graceful stop.
class HttpServer
{
public:
    HttpServer(const ServerOptions &options, HttpHandler handler);
    ~HttpServer();
    HttpServer(const HttpServer &) = delete;
    HttpServer &operator=(const HttpServer &) = delete;

    // Requests whose target `needsWorker` picks run on a pool of `threads`, at most `maxQueued`
    // at a time; call before run().
    void setWorkerPool(int threads, int maxQueued,
                       std::function<bool(std::string_view target)> needsWorker);

    // Binds the listening socket and loads the TLS files; false with `error` set on failure.
    bool listen(QString *error);
    quint16 port() const;
    QString address() const;

    // Serves until stop() or SIGINT/SIGTERM; requests in flight are answered before it returns.
    void run();
    // Thread-safe.
    void stop();

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};
