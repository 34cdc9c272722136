// SPDX-License-Identifier: MIT
#include "HttpServer.h"

#include "HttpSession.h"
#include "ServerLog.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/detached.hpp>
#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/ssl/context.hpp>
#include <boost/asio/use_awaitable.hpp>

#include <openssl/ssl.h>

#include <condition_variable>
#include <stdexcept>
#include <thread>
#include <vector>

namespace asio = boost::asio;
using tcp = asio::ip::tcp;
using namespace std::chrono_literals;

namespace {
// How long a graceful stop waits for busy connections before it ends them.
constexpr auto kStopGrace = 20s;
constexpr const char *kTls12Suites = "ECDHE-ECDSA-AES128-GCM-SHA256:ECDHE-RSA-AES128-GCM-SHA256:"
                                     "ECDHE-ECDSA-AES256-GCM-SHA384:ECDHE-RSA-AES256-GCM-SHA384:"
                                     "ECDHE-ECDSA-CHACHA20-POLY1305:ECDHE-RSA-CHACHA20-POLY1305";
} // namespace

struct HttpServer::Impl
{
    ServerOptions options;
    std::shared_ptr<HttpShared> shared = std::make_shared<HttpShared>();
    std::vector<std::unique_ptr<asio::io_context>> contexts;
    std::vector<asio::executor_work_guard<asio::io_context::executor_type>> guards;
    std::unique_ptr<tcp::acceptor> acceptor;
    std::unique_ptr<asio::signal_set> signalSet;
    std::shared_ptr<asio::ssl::context> tls;
    std::size_t nextContext = 0;

    std::mutex stopMutex;
    std::condition_variable stopCv;
    bool stopRequested = false;

    asio::awaitable<void> acceptLoop()
    {
        for (;;) {
            asio::io_context &target = *contexts[nextContext];
            nextContext = (nextContext + 1) % contexts.size();
            auto [ec, socket]
                = co_await acceptor->async_accept(target, asio::as_tuple(asio::use_awaitable));
            if (ec) {
                if (ec == asio::error::operation_aborted || !acceptor->is_open())
                    co_return;
                // Out of descriptors and the like: keep serving the connections we have.
                qCWarning(lcServer) << "accept failed:" << ec.message().c_str();
                asio::steady_timer pause(acceptor->get_executor(), 50ms);
                co_await pause.async_wait(asio::as_tuple(asio::use_awaitable));
                continue;
            }
            boost::system::error_code peerError;
            const auto remote = socket.remote_endpoint(peerError);
            std::string peer = peerError ? std::string("?") : clientAddressKey(remote.address());
            if (shared->open.load() >= options.maxConnections || !shared->admit(peer)) {
                boost::system::error_code ignored;
                socket.close(ignored);
                continue;
            }
            socket.set_option(tcp::no_delay(true), ec);
            shared->open.fetch_add(1);
            if (tls)
                asio::co_spawn(target, serveTls(std::move(socket), tls, shared, std::move(peer)),
                               asio::detached);
            else
                asio::co_spawn(target, servePlain(std::move(socket), shared, std::move(peer)),
                               asio::detached);
        }
    }
};

HttpServer::HttpServer(const ServerOptions &options, HttpHandler handler)
    : d(std::make_unique<Impl>())
{
    d->options = options;
    d->shared->handler = std::move(handler);
    d->shared->limits
        = {options.bodyLimit, options.headerLimit, options.readTimeout, options.idleTimeout};
    d->shared->maxPerAddress = options.effectivePerAddress();
    d->shared->trustedProxy = options.trustedProxy.toStdString();
    const int n = options.effectiveThreads();
    for (int i = 0; i < n; ++i) {
        d->contexts.push_back(std::make_unique<asio::io_context>(1));
        d->guards.push_back(asio::make_work_guard(*d->contexts.back()));
    }
}

void HttpServer::setWorkerPool(int threads, int maxQueued,
                               std::function<bool(std::string_view)> needsWorker)
{
    d->shared->workers = std::make_unique<asio::thread_pool>(static_cast<std::size_t>(threads));
    d->shared->maxQueued = maxQueued;
    d->shared->needsWorker = std::move(needsWorker);
}

HttpServer::~HttpServer()
{
    for (auto &c : d->contexts)
        c->stop();
}

bool HttpServer::listen(QString *error)
{
    try {
        if (d->options.tlsEnabled()) {
            d->tls = std::make_shared<asio::ssl::context>(asio::ssl::context::tls_server);
            d->tls->set_options(asio::ssl::context::default_workarounds
                                | asio::ssl::context::no_sslv2 | asio::ssl::context::no_sslv3
                                | asio::ssl::context::no_tlsv1 | asio::ssl::context::no_tlsv1_1
                                | asio::ssl::context::no_compression);
            // TLS 1.2 only with forward secrecy and authenticated encryption; TLS 1.3 keeps
            // OpenSSL's suites, which are all of that kind. The server's order wins, so a client
            // offering a weaker suite first still gets a strong one.
            SSL_CTX *native = d->tls->native_handle();
            SSL_CTX_set_options(native, SSL_OP_CIPHER_SERVER_PREFERENCE | SSL_OP_NO_RENEGOTIATION);
            if (SSL_CTX_set_cipher_list(native, kTls12Suites) != 1)
                throw std::runtime_error("no TLS 1.2 cipher suite available");
            d->tls->use_certificate_chain_file(d->options.tlsCert.toStdString());
            d->tls->use_private_key_file(d->options.tlsKey.toStdString(), asio::ssl::context::pem);
        }
        auto &ctx0 = *d->contexts.front();
        const tcp::endpoint ep(asio::ip::make_address(d->options.listenAddress.toStdString()),
                               d->options.port);
        d->acceptor = std::make_unique<tcp::acceptor>(ctx0);
        d->acceptor->open(ep.protocol());
        d->acceptor->set_option(tcp::acceptor::reuse_address(true));
        d->acceptor->bind(ep);
        d->acceptor->listen(asio::socket_base::max_listen_connections);
    } catch (const std::exception &e) {
        *error = QString::fromLocal8Bit(e.what());
        return false;
    }
    return true;
}

quint16 HttpServer::port() const
{
    return d->acceptor ? d->acceptor->local_endpoint().port() : 0;
}

QString HttpServer::address() const
{
    return d->acceptor ? QString::fromStdString(d->acceptor->local_endpoint().address().to_string())
                       : QString();
}

void HttpServer::run()
{
    auto &ctx0 = *d->contexts.front();
    d->signalSet = std::make_unique<asio::signal_set>(ctx0, SIGINT, SIGTERM);
    d->signalSet->async_wait([this](const boost::system::error_code &ec, int) {
        if (!ec)
            stop();
    });
    asio::co_spawn(ctx0, d->acceptLoop(), [](const std::exception_ptr &e) {
        if (e) {
            try {
                std::rethrow_exception(e);
            } catch (const std::exception &ex) {
                qCCritical(lcServer) << "listener failed:" << ex.what();
            }
        }
    });

    std::vector<std::thread> threads;
    for (auto &c : d->contexts)
        threads.emplace_back([ctx = c.get()] { ctx->run(); });

    {
        std::unique_lock lock(d->stopMutex);
        d->stopCv.wait(lock, [this] { return d->stopRequested; });
    }
    asio::post(ctx0, [this] {
        boost::system::error_code ignored;
        d->acceptor->close(ignored);
        d->signalSet->cancel(ignored);
    });
    d->shared->closeIdle();
    for (auto &g : d->guards)
        g.reset();
    const auto deadline = std::chrono::steady_clock::now() + kStopGrace;
    {
        // Connections finish their request in flight; polled, since they end on many threads.
        std::unique_lock lock(d->stopMutex);
        while (d->shared->open.load() > 0 && std::chrono::steady_clock::now() < deadline)
            d->stopCv.wait_for(lock, 20ms);
    }
    for (auto &c : d->contexts)
        c->stop();
    for (auto &t : threads)
        t.join();
    if (d->shared->workers)
        d->shared->workers->join();
}

void HttpServer::stop()
{
    d->shared->stopping = true;
    {
        std::lock_guard lock(d->stopMutex);
        d->stopRequested = true;
    }
    d->stopCv.notify_all();
}
