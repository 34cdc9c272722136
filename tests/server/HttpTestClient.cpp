// SPDX-License-Identifier: MIT
#include "HttpTestClient.h"

#include "HandshakeTables.h"
#include "PercentEncoding.h"

#include <boost/asio/connect.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/http.hpp>

#include <sys/socket.h>
#include <sys/time.h>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using namespace Qt::StringLiterals;

HttpTestClient::HttpTestClient(quint16 port, std::string from)
    : m_port(port)
    , m_from(std::move(from))
{
}

bool HttpTestClient::connect()
{
    try {
        m_stream.emplace(*m_io);
        auto &socket = m_stream->socket();
        socket.open(asio::ip::tcp::v4());
        if (!m_from.empty())
            socket.bind(asio::ip::tcp::endpoint(asio::ip::make_address(m_from), 0));
        socket.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), m_port));
        return true;
    } catch (const std::exception &) {
        m_stream.reset();
        return false;
    }
}

bool HttpTestClient::closedByServer()
{
    if (!m_stream)
        return true;
    // Bounded, so a connection the server keeps open fails the check instead of hanging it.
    timeval limit {5, 0};
    ::setsockopt(m_stream->socket().native_handle(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    char byte = 0;
    beast::error_code ec;
    m_stream->socket().read_some(asio::buffer(&byte, 1), ec);
    return ec == asio::error::eof || ec == asio::error::connection_reset;
}

HttpTestClient::Reply HttpTestClient::get(const std::string &query)
{
    return send(false, query, {}, {});
}

HttpTestClient::Reply HttpTestClient::post(const std::string &query, const std::string &body,
                                           const std::string &contentType)
{
    return send(true, query, body, contentType);
}

HttpTestClient::Reply HttpTestClient::send(bool isPost, const std::string &query,
                                           const std::string &body, const std::string &contentType)
{
    for (int attempt = 0; attempt < 2; ++attempt) {
        try {
            if (!m_stream && !connect())
                continue;
            http::request<http::string_body> req {isPost ? http::verb::post : http::verb::get,
                                                  "/WebKeltService/ServLet" + query, 11};
            req.set(http::field::host, "127.0.0.1");
            if (isPost) {
                req.set(http::field::content_type, contentType);
                req.body() = body;
            }
            req.prepare_payload();
            http::write(*m_stream, req);
            beast::flat_buffer buffer;
            http::response_parser<http::string_body> parser;
            parser.body_limit(std::uint64_t {64} * 1024 * 1024);
            http::read(*m_stream, buffer, parser);
            auto res = parser.release();
            if (!res.keep_alive())
                m_stream.reset();
            return {static_cast<int>(res.result_int()), res.body()};
        } catch (const std::exception &) {
            // The server may have closed an idle keep-alive connection: one fresh try.
            m_stream.reset();
        }
    }
    return {};
}

std::string HttpTestClient::field(const std::string &reply, const std::string &key)
{
    const std::string needle = key + "=";
    std::size_t at = 0;
    while (at < reply.size()) {
        const std::size_t end = std::min(reply.find('&', at), reply.size());
        if (reply.compare(at, needle.size(), needle) == 0)
            return reply.substr(at + needle.size(), end - at - needle.size());
        at = end + 1;
    }
    return {};
}

std::string HttpTestClient::enc(const QString &value)
{
    return PercentEncoding::encode(value).toStdString();
}

std::string HttpTestClient::loginQuery(const QString &session, const QString &login,
                                       const QString &senha, const char *tipo)
{
    return "?ACTION=USER_LOGIN&USER_ID=" + enc(session) + "&LOGIN=" + enc(login)
        + "&SENHA=" + enc(senha) + "&TIPO=" + tipo + "&ESTADO=1";
}

QString HttpTestClient::answerFor(const QString &challenge)
{
    const qsizetype colon = challenge.indexOf(u':');
    const qsizetype plus = challenge.indexOf(u'+');
    const qsizetype dash = challenge.indexOf(u'-');
    const QString first = challenge.mid(colon + 1, plus - colon - 1).trimmed();
    const QString second = challenge.mid(plus + 1, dash - plus - 1).trimmed();
    const QString id = challenge.mid(dash + 1).trimmed();
    int p1 = 0, p2 = 0;
    for (int i = 0; i < HandshakeTables::kSize; ++i) {
        if (HandshakeTables::upperWords()[i] == first)
            p1 = i;
        if (HandshakeTables::lowerWords()[i] == second)
            p2 = i;
    }
    QString idWithoutHash = id;
    idWithoutHash.remove(u'#');
    return u"Hello, Who I m : "_s + HandshakeTables::answerWord(p1, p2) + u" - "_s + idWithoutHash;
}

std::optional<QString> HttpTestClient::openSession()
{
    const Reply hello = get("?ACTION=HELLO&GAME_ID=DORVEL_SYSTEM");
    if (field(hello.body, "STATUS") != "SUCCESS")
        return std::nullopt;
    const QString challenge = QString::fromStdString(field(hello.body, "MESSAGE"));
    const Reply auth = get("?ACTION=AUTHENTICATION&CHALLENGER=" + enc(answerFor(challenge)));
    if (auth.body != "STATUS=SUCCESS&MESSAGE=WELCOME")
        return std::nullopt;
    return challenge.mid(challenge.indexOf(u'-') + 1);
}
