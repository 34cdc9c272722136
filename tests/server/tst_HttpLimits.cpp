// SPDX-License-Identifier: MIT
#include "DemoServerFixture.h"

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/write.hpp>

#include <sys/socket.h>
#include <sys/time.h>

namespace asio = boost::asio;
using tcp = asio::ip::tcp;

namespace {

// A raw connection for requests no well-behaved client sends; reads give up after 10 s so a
// server that fails to close cannot hang the test.
class RawConnection
{
public:
    explicit RawConnection(quint16 port)
        : m_socket(m_io)
    {
        m_socket.connect(tcp::endpoint(asio::ip::make_address("127.0.0.1"), port));
        timeval tv {10, 0};
        ::setsockopt(m_socket.native_handle(), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    }
    void send(const std::string &bytes) { asio::write(m_socket, asio::buffer(bytes)); }
    // Everything until the server closes; `closed` tells whether it did (rather than time out).
    std::string readUntilClosed(bool *closed)
    {
        std::string out;
        char buf[4096];
        for (;;) {
            const ssize_t n = ::recv(m_socket.native_handle(), buf, sizeof buf, 0);
            if (n > 0) {
                out.append(buf, static_cast<std::size_t>(n));
                continue;
            }
            *closed = n == 0 || errno == ECONNRESET;
            return out;
        }
    }

private:
    asio::io_context m_io;
    tcp::socket m_socket;
};

class HttpLimits : public DemoServerFixture
{
};

} // namespace

TEST_F(HttpLimits, OversizedBodyGets413)
{
    HttpTestClient c = client();
    const auto r = c.post("?ACTION=USER_UPDATE_FOTO&USER_ID=x&SIZE=1",
                          std::string(std::size_t {20} * 1024 * 1024, 'a'));
    EXPECT_EQ(r.status, 413);
    EXPECT_EQ(r.body, "STATUS=FAIL&ERROR=Requisição grande demais");
}

TEST_F(HttpLimits, BadRequestsGetAnHttpErrorAndTheConnectionEnds)
{
    struct Case
    {
        const char *name;
        std::string request;
        const char *statusLine;
    };
    const std::string bigHeader(std::size_t {70} * 1024, 'x');
    const Case cases[] = {
        {"garbage", "HELLO THERE\r\n\r\n", "HTTP/1.1 400"},
        {"huge header",
         "GET /WebKeltService/ServLet?ACTION=HELLO HTTP/1.1\r\nHost: a\r\nX-Big: " + bigHeader
             + "\r\n\r\n",
         "HTTP/1.1 431"},
        {"other path", "GET /other?ACTION=HELLO HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n",
         "HTTP/1.1 404"},
        {"other method",
         "PUT /WebKeltService/ServLet?ACTION=HELLO HTTP/1.1\r\nHost: a\r\nContent-Length: "
         "0\r\nConnection: close\r\n\r\n",
         "HTTP/1.1 405"},
        {"no Host", "GET /WebKeltService/ServLet?ACTION=GET_TOP_10_EVENTS HTTP/1.1\r\n\r\n",
         "HTTP/1.1 400 Bad Request\r\n"},
    };
    for (const Case &c : cases) {
        RawConnection conn(s_server->port());
        conn.send(c.request);
        bool closed = false;
        const std::string reply = conn.readUntilClosed(&closed);
        EXPECT_EQ(reply.rfind(c.statusLine, 0), 0u) << c.name << ": " << reply.substr(0, 80);
        EXPECT_TRUE(closed) << c.name;
    }
}

TEST_F(HttpLimits, MalformedQueriesGetAFailureReply)
{
    HttpTestClient c = client();
    const std::pair<const char *, const char *> cases[] = {
        {"", "STATUS=FAIL&ERROR=Requisição sem ação"},
        {"?", "STATUS=FAIL&ERROR=Requisição sem ação"},
        {"?&&==&%zz%", "STATUS=FAIL&ERROR=Requisição sem ação"},
        {"?ACTION=NAO_EXISTE", "STATUS=FAIL&ERROR=Ação desconhecida"},
        {"?ACTION=HELLO%00&GAME_ID=DORVEL_SYSTEM", "STATUS=FAIL&ERROR=Ação desconhecida"},
        {"?ACTION=AUTHENTICATION", "STATUS=FAIL&ERROR=Sessão inexistente ou expirada"},
        {"?ACTION=HELLO", "STATUS=FAIL&ERROR=Aplicativo desconhecido"},
    };
    for (const auto &[query, expected] : cases) {
        const auto r = c.get(query);
        EXPECT_EQ(r.status, 200) << query;
        EXPECT_EQ(r.body, expected) << query;
    }
    // An encoded "&" or "=" stays inside its value.
    EXPECT_EQ(c.get("?ACTION=HELLO&GAME_ID=DORVEL_SYSTEM%26X%3D1").body,
              "STATUS=FAIL&ERROR=Aplicativo desconhecido");
}

// HTTP/1.0 had no Host header; only 1.1 requires it.
TEST_F(HttpLimits, OnlyHttp11RequiresAHost)
{
    RawConnection conn(s_server->port());
    conn.send("GET /WebKeltService/ServLet?ACTION=GET_TOP_10_EVENTS HTTP/1.0\r\n\r\n");
    bool closed = false;
    const std::string reply = conn.readUntilClosed(&closed);
    EXPECT_EQ(reply.rfind("HTTP/1.0 200", 0), 0u) << reply.substr(0, 80);
    EXPECT_NE(reply.find("STATUS=SUCCESS"), std::string::npos);
}

// A refusal may name a short value it was given, never a long one or one that breaks lines.
TEST_F(HttpLimits, RefusalsNeverEchoLongOrControlValues)
{
    Session s = loggedIn(QStringLiteral("ZQ1001"), QStringLiteral("atleta123"), "TIPO_ATLETA");
    auto belt = [&](const std::string &encoded) {
        return s.get("?ACTION=CONHECIMENTO_FAIXA&USER_ID=" + s.sid()
                     + "&EST_ID=1&FAI_ID=" + encoded);
    };
    EXPECT_EQ(belt("Rosa"), "STATUS=FAIL&ERROR=a faixa Rosa não está cadastrada");
    const std::string refused = "STATUS=FAIL&ERROR=a faixa informada não está cadastrada";
    EXPECT_EQ(belt(std::string(std::size_t {60} * 1024, 'x')), refused);
    EXPECT_EQ(belt("Rosa%0D%0ASet-Cookie:%20x"), refused);
    EXPECT_EQ(belt("Rosa%E2%80%A8x"), refused); // U+2028, a line break to JavaScript
}

TEST(HttpDeadlines, StalledAndIdleConnectionsAreClosedAndStopIsGraceful)
{
    DorvelServerProcess server({QStringLiteral("--read-timeout-ms"), QStringLiteral("300"),
                                QStringLiteral("--idle-timeout-ms"), QStringLiteral("300"),
                                QStringLiteral("--max-connections"), QStringLiteral("250"),
                                // every client here comes from one address
                                QStringLiteral("--max-connections-per-address"),
                                QStringLiteral("250")});
    ASSERT_TRUE(server.start()) << qPrintable(server.errorString());

    // Half a request each, then silence: none of them may hold up the probe, and each is closed
    // once its read deadline passes.
    std::vector<std::unique_ptr<RawConnection>> stalled;
    for (int i = 0; i < 200; ++i) {
        stalled.push_back(std::make_unique<RawConnection>(server.port()));
        stalled.back()->send("GET /WebKeltService/ServLet?ACTION=HEL");
    }
    HttpTestClient probe(server.port());
    EXPECT_EQ(HttpTestClient::field(probe.get("?ACTION=GET_TOP_10_EVENTS").body, "STATUS"),
              "SUCCESS");
    for (auto &conn : stalled) {
        bool closed = false;
        conn->readUntilClosed(&closed);
        EXPECT_TRUE(closed);
    }

    // A keep-alive connection left idle is closed too.
    RawConnection idle(server.port());
    idle.send("GET /WebKeltService/ServLet?ACTION=GET_TOP_10_EVENTS HTTP/1.1\r\nHost: a\r\n\r\n");
    bool closed = false;
    const std::string reply = idle.readUntilClosed(&closed);
    EXPECT_EQ(reply.rfind("HTTP/1.1 200", 0), 0u);
    EXPECT_TRUE(closed);

    EXPECT_EQ(server.stop(), 0);
}

TEST(HttpDeadlines, ConnectionsBeyondTheCapAreClosed)
{
    DorvelServerProcess server({QStringLiteral("--max-connections"), QStringLiteral("2"),
                                QStringLiteral("--max-connections-per-address"),
                                QStringLiteral("2")});
    ASSERT_TRUE(server.start()) << qPrintable(server.errorString());
    HttpTestClient a(server.port()), b(server.port());
    ASSERT_EQ(HttpTestClient::field(a.get("?ACTION=GET_TOP_10_EVENTS").body, "STATUS"), "SUCCESS");
    ASSERT_EQ(HttpTestClient::field(b.get("?ACTION=GET_TOP_10_EVENTS").body, "STATUS"), "SUCCESS");
    RawConnection third(server.port());
    bool closed = false;
    EXPECT_EQ(third.readUntilClosed(&closed), "");
    EXPECT_TRUE(closed);
    // The two kept-alive connections still work; stopping with them idle is prompt and clean.
    EXPECT_EQ(HttpTestClient::field(a.get("?ACTION=GET_TOP_10_EVENTS").body, "STATUS"), "SUCCESS");
    EXPECT_EQ(server.stop(), 0);
}
