// SPDX-License-Identifier: MIT
#pragma once

#include "HttpTypes.h"

#include <boost/asio/awaitable.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core/tcp_stream.hpp>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

// State the listener and all of its connections share. Each connection runs on one io_context
// thread; only the registry below is touched from other threads.
struct HttpShared
{
    struct Limits
    {
        std::size_t bodyLimit = 0;
        std::size_t headerLimit = 0;
        std::chrono::milliseconds readTimeout {};
        std::chrono::milliseconds idleTimeout {};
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
    std::atomic<bool> stopping {false};
    std::atomic<int> open {0};

    std::mutex mutex;
    std::unordered_set<std::shared_ptr<Connection>> connections;

    // Open connections per client address (clientAddressKey), capped below the global limit so
    // one client cannot crowd out the others. The trusted proxy is not capped: its connections
    // carry many clients, whose addresses it passes in X-Forwarded-For.
    int maxPerAddress = 0; // 0: no cap
    std::string trustedProxy;
    std::mutex addressMutex;
    std::unordered_map<std::string, int> perAddress;
    // Takes a place for `address`; false when it holds its share already.
    bool admit(const std::string &address);
    void release(const std::string &address);

    // Requests that hash or check a password run on this bounded pool, so a burst of logins
    // delays logins and not every other request. Past `maxQueued` waiting, they are refused.
    std::unique_ptr<boost::asio::thread_pool> workers;
    std::function<bool(std::string_view target)> needsWorker;
    int maxQueued = 0;
    std::atomic<int> queued {0};

    void add(const std::shared_ptr<Connection> &c);
    void remove(const std::shared_ptr<Connection> &c);
    // Closes every connection that waits for its next request; the busy ones see `stopping` when
    // their reply is written.
    void closeIdle();
};

// The address the limits count a client by: an IPv4 address as written (an IPv4-mapped IPv6
// one too), and for IPv6 its /64 network, which one subscriber usually holds whole.
std::string clientAddressKey(const boost::asio::ip::address &address);

// `peer` is the admitted client address (HttpShared::admit), released when the connection ends.
boost::asio::awaitable<void> servePlain(boost::asio::ip::tcp::socket socket,
                                        std::shared_ptr<HttpShared> shared, std::string peer);
boost::asio::awaitable<void> serveTls(boost::asio::ip::tcp::socket socket,
                                      std::shared_ptr<boost::asio::ssl::context> tls,
                                      std::shared_ptr<HttpShared> shared, std::string peer);
