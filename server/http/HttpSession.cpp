// SPDX-License-Identifier: MIT
#include "HttpSession.h"

#include "ServerLog.h"

#include <boost/asio/as_tuple.hpp>
#include <boost/asio/co_spawn.hpp>
#include <boost/asio/dispatch.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/use_awaitable.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>
#include <boost/beast/ssl.hpp>

#include <sys/resource.h>
#include <unistd.h>

#include <type_traits>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

constexpr auto kTuple = asio::as_tuple(asio::use_awaitable);
constexpr std::string_view kServletPath = "/WebKeltService/ServLet";
constexpr auto kWriteTimeout = std::chrono::seconds(10);
constexpr auto kDrainTimeout = std::chrono::seconds(5);
constexpr std::size_t kDrainLimit = std::size_t {64} * 1024 * 1024;

using Response = http::response<http::string_body>;

Response makeResponse(unsigned version, int status, const QByteArray &contentType,
                      const QByteArray &body)
{
    Response res {static_cast<http::status>(status), version};
    res.set(http::field::server, "dorvel-server");
    res.set(http::field::content_type,
            std::string_view(contentType.constData(), contentType.size()));
    res.body().assign(body.constData(), body.size());
    res.prepare_payload();
    return res;
}

// Error replies keep the protocol's framing, so the app's parser reads a STATUS and an ERROR
// out of them like out of any other reply.
Response errorResponse(unsigned version, int status, const char *error)
{
    return makeResponse(version, status, QByteArrayLiteral("text/plain; charset=utf-8"),
                        QByteArray("STATUS=FAIL&ERROR=") + error);
}

// Behind the trusted proxy the client is the last address it appended to X-Forwarded-For.
std::string clientOf(const HttpShared &shared, const http::request<http::string_body> &req,
                     const std::string &peer)
{
    if (shared.trustedProxy.empty() || peer != shared.trustedProxy)
        return peer;
    const std::string_view xff = req["X-Forwarded-For"];
    const std::size_t comma = xff.rfind(',');
    std::string_view last = comma == std::string_view::npos ? xff : xff.substr(comma + 1);
    while (!last.empty() && last.front() == ' ')
        last.remove_prefix(1);
    while (!last.empty() && last.back() == ' ')
        last.remove_suffix(1);
    boost::system::error_code ec;
    const auto address = asio::ip::make_address(last, ec);
    return ec ? peer : clientAddressKey(address);
}

Response dispatch(HttpShared &shared, const http::request<http::string_body> &req,
                  const std::string &peer)
{
    const std::string_view target = req.target();
    const std::size_t q = target.find('?');
    const std::string_view path = target.substr(0, q);
    if (path != kServletPath)
        return errorResponse(req.version(), 404, "Endereço desconhecido");
    if (req.method() != http::verb::get && req.method() != http::verb::post)
        return errorResponse(req.version(), 405, "Método não permitido");

    HttpRequest in;
    in.isPost = req.method() == http::verb::post;
    if (q != std::string_view::npos)
        in.query = QByteArray(target.data() + q + 1, static_cast<qsizetype>(target.size() - q - 1));
    in.body = QByteArray(req.body().data(), static_cast<qsizetype>(req.body().size()));
    const auto ct = req[http::field::content_type];
    in.contentType = QByteArray(ct.data(), static_cast<qsizetype>(ct.size()));
    in.peer = QString::fromStdString(clientOf(shared, req, peer));

    HttpReply out;
    try {
        out = shared.handler(in);
    } catch (const std::exception &e) {
        qCWarning(lcServer) << "handler failed:" << e.what();
        return errorResponse(req.version(), 500, "Erro interno do servidor");
    }
    return makeResponse(req.version(), out.status, out.contentType, out.body);
}

asio::awaitable<Response> answer(HttpShared &shared, const http::request<http::string_body> &req,
                                 const std::string &peer)
{
    if (!shared.workers || !shared.needsWorker || !shared.needsWorker(req.target()))
        co_return dispatch(shared, req, peer);
    if (shared.queued.fetch_add(1) >= shared.maxQueued) {
        shared.queued.fetch_sub(1);
        co_return makeResponse(req.version(), 200, QByteArrayLiteral("text/plain; charset=utf-8"),
                               QByteArray("STATUS=FAIL&ERROR=Servidor ocupado, tente mais tarde"));
    }
    // Runs there, and this coroutine resumes on its own connection's thread afterwards.
    Response res = co_await asio::co_spawn(
        shared.workers->get_executor(),
        [&]() -> asio::awaitable<Response> {
            // Below the I/O threads, so the scheduler hands a core to a waiting request first.
            thread_local const bool lowered
                = ::setpriority(PRIO_PROCESS, static_cast<id_t>(::gettid()), 10) == 0;
            (void)lowered;
            co_return dispatch(shared, req, peer);
        },
        asio::use_awaitable);
    shared.queued.fetch_sub(1);
    co_return res;
}

// Over TLS every reply tells the browser-like clients to stay on https for a year.
template<class Stream> void secure(Response &res)
{
    if constexpr (!std::is_same_v<Stream, beast::tcp_stream>)
        res.set(http::field::strict_transport_security, "max-age=31536000");
}

// An error reply that ends the connection; false when it could not be written.
template<class Stream> asio::awaitable<bool> sendLast(Stream &stream, int status, const char *error)
{
    auto res = errorResponse(11, status, error);
    res.keep_alive(false);
    secure<Stream>(res);
    beast::get_lowest_layer(stream).expires_after(kWriteTimeout);
    auto [ec, n] = co_await http::async_write(stream, res, kTuple);
    (void)n;
    co_return !ec;
}

template<class Stream>
asio::awaitable<void> serveRequests(Stream &stream, HttpShared &shared,
                                    HttpShared::Connection &conn, const std::string &peer)
{
    auto &tcpStream = beast::get_lowest_layer(stream);
    beast::flat_buffer buffer;
    bool first = true;
    for (;;) {
        if (!first && buffer.size() == 0) {
            // Between requests only the idle deadline runs: the request deadline starts with the
            // first byte of the next request.
            if (shared.stopping)
                co_return;
            conn.idle = true;
            tcpStream.expires_after(shared.limits.idleTimeout);
            auto [ec, n]
                = co_await stream.async_read_some(buffer.prepare(std::size_t {16} * 1024), kTuple);
            conn.idle = false;
            if (ec)
                co_return;
            buffer.commit(n);
        }
        first = false;

        tcpStream.expires_after(shared.limits.readTimeout);
        http::request_parser<http::string_body> parser;
        parser.header_limit(static_cast<std::uint32_t>(shared.limits.headerLimit));
        parser.body_limit(shared.limits.bodyLimit);
        auto [ec, n] = co_await http::async_read(stream, buffer, parser, kTuple);
        (void)n;
        if (ec == http::error::body_limit) {
            const bool sent = co_await sendLast(stream, 413, "Requisição grande demais");
            if (!sent)
                co_return;
            // Closing with the client's upload still unread makes the kernel answer with a
            // reset, which can destroy the 413 before the client reads it: read what is left,
            // within bounds, first.
            beast::error_code sec;
            tcpStream.socket().shutdown(tcp::socket::shutdown_send, sec);
            tcpStream.expires_after(kDrainTimeout);
            std::size_t drained = 0;
            while (drained < kDrainLimit) {
                buffer.consume(buffer.size());
                auto [dec, dn] = co_await stream.async_read_some(
                    buffer.prepare(std::size_t {64} * 1024), kTuple);
                if (dec)
                    break;
                drained += dn;
            }
            co_return;
        }
        if (ec == http::error::header_limit) {
            co_await sendLast(stream, 431, "Cabeçalho grande demais");
            co_return;
        }
        if (ec == http::error::end_of_stream || ec == beast::error::timeout
            || ec == asio::error::operation_aborted || ec == asio::error::connection_reset
            || ec == asio::error::eof || ec == asio::ssl::error::stream_truncated)
            co_return;
        if (ec) {
            co_await sendLast(stream, 400, "Requisição malformada");
            co_return;
        }

        const auto &req = parser.get();
        // HTTP/1.1 makes Host mandatory; a request without one is no request of a real client.
        const bool hostless = req.version() >= 11 && req.find(http::field::host) == req.end();
        // No co_await inside a conditional expression: GCC 12 mishandles its temporaries there.
        Response res;
        if (hostless)
            res = errorResponse(req.version(), 400, "Requisição sem o cabeçalho Host");
        else
            res = co_await answer(shared, req, peer);
        const bool keepAlive = req.keep_alive() && !shared.stopping && !hostless;
        res.keep_alive(keepAlive);
        secure<Stream>(res);
        tcpStream.expires_after(kWriteTimeout);
        auto [wec, wn] = co_await http::async_write(stream, res, kTuple);
        (void)wn;
        if (wec || !keepAlive)
            co_return;
    }
}

// Keeps the open-connection count and the stop registry right on every way out of a
// connection, exceptions included.
struct ConnectionGuard
{
    HttpShared &shared;
    std::shared_ptr<HttpShared::Connection> conn;
    std::string peer;
    ConnectionGuard(HttpShared &s, beast::tcp_stream &stream, std::string address)
        : shared(s)
        , conn(std::make_shared<HttpShared::Connection>())
        , peer(std::move(address))
    {
        conn->stream = &stream;
        shared.add(conn);
    }
    ~ConnectionGuard()
    {
        conn->stream = nullptr;
        shared.remove(conn);
        shared.release(peer);
        shared.open.fetch_sub(1);
    }
};

} // namespace

void HttpShared::add(const std::shared_ptr<Connection> &c)
{
    std::lock_guard lock(mutex);
    connections.insert(c);
}

void HttpShared::remove(const std::shared_ptr<Connection> &c)
{
    std::lock_guard lock(mutex);
    connections.erase(c);
}

bool HttpShared::admit(const std::string &address)
{
    std::lock_guard lock(addressMutex);
    int &n = perAddress[address];
    if (maxPerAddress > 0 && n >= maxPerAddress && address != trustedProxy)
        return false;
    ++n;
    return true;
}

void HttpShared::release(const std::string &address)
{
    std::lock_guard lock(addressMutex);
    auto it = perAddress.find(address);
    if (it != perAddress.end() && --it->second <= 0)
        perAddress.erase(it);
}

std::string clientAddressKey(const asio::ip::address &address)
{
    if (address.is_v4())
        return address.to_string();
    const auto v6 = address.to_v6();
    if (v6.is_v4_mapped())
        return asio::ip::make_address_v4(asio::ip::v4_mapped, v6).to_string();
    auto bytes = v6.to_bytes();
    std::fill(bytes.begin() + 8, bytes.end(), 0);
    return asio::ip::address_v6(bytes).to_string() + "/64";
}

void HttpShared::closeIdle()
{
    std::lock_guard lock(mutex);
    for (const auto &c : connections) {
        if (!c->stream)
            continue;
        asio::post(c->stream->get_executor(), [c] {
            if (c->stream && c->idle)
                c->stream->cancel();
        });
    }
}

asio::awaitable<void> servePlain(tcp::socket socket, std::shared_ptr<HttpShared> shared,
                                 std::string peer)
{
    beast::tcp_stream stream(std::move(socket));
    ConnectionGuard guard(*shared, stream, std::move(peer));
    try {
        co_await serveRequests(stream, *shared, *guard.conn, guard.peer);
    } catch (const std::exception &e) {
        qCWarning(lcServer) << "connection failed:" << e.what();
    }
    beast::error_code ec;
    stream.socket().shutdown(tcp::socket::shutdown_both, ec);
}

asio::awaitable<void> serveTls(tcp::socket socket, std::shared_ptr<asio::ssl::context> tls,
                               std::shared_ptr<HttpShared> shared, std::string peer)
{
    beast::ssl_stream<beast::tcp_stream> stream(std::move(socket), *tls);
    ConnectionGuard guard(*shared, beast::get_lowest_layer(stream), std::move(peer));
    try {
        beast::get_lowest_layer(stream).expires_after(shared->limits.readTimeout);
        auto [ec] = co_await stream.async_handshake(asio::ssl::stream_base::server, kTuple);
        if (!ec) {
            co_await serveRequests(stream, *shared, *guard.conn, guard.peer);
            beast::get_lowest_layer(stream).expires_after(std::chrono::seconds(2));
            co_await stream.async_shutdown(kTuple);
        }
    } catch (const std::exception &e) {
        qCWarning(lcServer) << "TLS connection failed:" << e.what();
    }
}
