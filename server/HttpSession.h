// SPDX-License-Identifier: MIT
#pragma once

#include "HttpTypes.h"

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/beast/core/tcp_stream.hpp>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <unordered_set>

// State the listener and all of its connections share. Each connection runs on one io_context
// thread; only the registry below is touched from other threads.
struct HttpShared
{
    struct Limits
    {
        std::size_t bodyLimit = 0;
        std::size_t headerLimit = 0;
        std::chrono::milliseconds readTimeout{};
        std::chrono::milliseconds idleTimeout{};
    };

    // One open connection as seen by a graceful stop: only the connection's own thread reads or
    // clears `stream`, so the stop request is posted there.
    struct Connection
    {
        boost::beast::tcp_stream *stream = nullptr;
        bool idle = false;
    };

    Limits limits;
    HttpHandler handler;
    std::atomic<bool> stopping{false};
    std::atomic<int> open{0};

    std::mutex mutex;
    std::unordered_set<std::shared_ptr<Connection>> connections;

    void add(const std::shared_ptr<Connection> &c);
    void remove(const std::shared_ptr<Connection> &c);
    // Closes every connection that waits for its next request; the busy ones see `stopping` when
    // their reply is written.
    void closeIdle();
};

boost::asio::awaitable<void> servePlain(boost::asio::ip::tcp::socket socket,
                                        std::shared_ptr<HttpShared> shared);
boost::asio::awaitable<void> serveTls(boost::asio::ip::tcp::socket socket,
                                      std::shared_ptr<boost::asio::ssl::context> tls,
                                      std::shared_ptr<HttpShared> shared);
