// SPDX-License-Identifier: MIT
#include "ScriptedHttpServer.h"
#include "SpinUntil.h"

#include <QCoreApplication>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QSignalSpy>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr qint64 kMiB = qint64(1024) * 1024;
const QByteArray kHello = "/WebKeltService/ServLet?ACTION=HELLO&GAME_ID=DORVEL_SYSTEM";

bool waitFinished(QNetworkReply *reply)
{
    return spinUntil([reply] { return reply->isFinished(); });
}

QVariant httpStatus(QNetworkReply *reply)
{
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
}

class ScriptedHttpServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(server.listen());
        ASSERT_NE(server.port(), 0);
        nam.setProxy(QNetworkProxy::NoProxy);
    }

    QNetworkRequest request(const QByteArray &target) const
    {
        return QNetworkRequest(QUrl::fromEncoded(server.baseUrl().toLatin1() + target));
    }
    QNetworkReply *get(const QByteArray &target) { return nam.get(request(target)); }

    // Sends one GET, waits for it and hands back its body; status and error go to the out-params.
    QByteArray fetch(const QByteArray &target, int *status = nullptr)
    {
        QNetworkReply *reply = get(target);
        EXPECT_TRUE(waitFinished(reply));
        if (status)
            *status = httpStatus(reply).toInt();
        reply->deleteLater();
        return reply->readAll();
    }

    ScriptedHttpServer server;
    QNetworkAccessManager nam; // declared last, destroyed first: replies go before the server
};

TEST_F(ScriptedHttpServerTest, RecordsGetAndPostExactlyOnOneKeepAliveConnection)
{
    server.setDefaultReply(ScriptedHttpReply::ok("STATUS=SUCCESS"));
    QSignalSpy received(&server, &ScriptedHttpServer::requestReceived);

    // Percent escapes must reach the log as sent, not decoded or re-encoded.
    const QByteArray target = kHello + "&NOME=Jo%C3%A3o%20Silva&CODIGO=%23";
    QNetworkRequest getRequest = request(target);
    getRequest.setRawHeader("X-Dorvel-Probe", "one");
    QNetworkReply *getReply = nam.get(getRequest);
    ASSERT_TRUE(waitFinished(getReply));
    EXPECT_EQ(getReply->error(), QNetworkReply::NoError);
    EXPECT_EQ(httpStatus(getReply).toInt(), 200);
    EXPECT_EQ(getReply->readAll(), "STATUS=SUCCESS");

    // A few MB with bytes that look like framing, so a body parsed as a head would show.
    QByteArray body = QByteArray("\r\n\r\nGET / HTTP/1.1\r\n\0", 20).repeated(150000);
    body.append("end");
    QNetworkRequest postRequest = request("/WebKeltService/ServLet?ACTION=USER_UPDATE_FOTO");
    postRequest.setRawHeader("Content-Type", "image/jpeg");
    QNetworkReply *postReply = nam.post(postRequest, body);
    ASSERT_TRUE(waitFinished(postReply));
    EXPECT_EQ(postReply->readAll(), "STATUS=SUCCESS");

    ASSERT_EQ(server.requestCount(), 2);
    const ScriptedHttpRequest &get = server.requests().at(0);
    EXPECT_EQ(get.method, "GET");
    EXPECT_EQ(get.target, target);
    EXPECT_EQ(get.version, "HTTP/1.1");
    EXPECT_TRUE(get.body.isEmpty());
    EXPECT_EQ(get.header("x-dorvel-probe"), "one");
    EXPECT_TRUE(std::any_of(get.headers.cbegin(), get.headers.cend(),
                            [](const auto &h) { return h.first == "X-Dorvel-Probe"; }));
    EXPECT_TRUE(get.header("Absent").isNull());

    const ScriptedHttpRequest &post = server.requests().at(1);
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.target, "/WebKeltService/ServLet?ACTION=USER_UPDATE_FOTO");
    EXPECT_EQ(post.header("Content-Type"), "image/jpeg");
    EXPECT_EQ(post.header("Content-Length"), QByteArray::number(body.size()));
    EXPECT_EQ(post.body, body);

    EXPECT_EQ(server.connectionCount(), 1);
    EXPECT_EQ(get.connectionId, 1);
    EXPECT_EQ(post.connectionId, 1);
    ASSERT_EQ(received.size(), 2);
    EXPECT_EQ(received.at(0).at(0).toInt(), 0);
    EXPECT_EQ(received.at(1).at(0).toInt(), 1);
}

TEST_F(ScriptedHttpServerTest, AnswersFromQueueInOrderThenDefaultAndHandlerWins)
{
    server.enqueue(ScriptedHttpReply::ok("first"));
    server.enqueue(ScriptedHttpReply::withStatus(404, "second").addHeader("X-Tag", "b"));
    server.setDefaultReply(ScriptedHttpReply::ok("fallback"));

    int status = 0;
    EXPECT_EQ(fetch("/1", &status), "first");
    EXPECT_EQ(status, 200);
    QNetworkReply *second = get("/2");
    ASSERT_TRUE(waitFinished(second));
    EXPECT_EQ(httpStatus(second).toInt(), 404); // an error status is still a delivered reply
    EXPECT_EQ(second->rawHeader("X-Tag"), "b");
    EXPECT_EQ(second->readAll(), "second");
    EXPECT_EQ(fetch("/3"), "fallback");
    EXPECT_EQ(fetch("/4"), "fallback");

    server.enqueue(ScriptedHttpReply::ok("queued"));
    server.setHandler([](const ScriptedHttpRequest &r) { return ScriptedHttpReply::ok(r.target); });
    EXPECT_EQ(fetch("/echo?A=1"), "/echo?A=1");
    EXPECT_EQ(server.queuedReplyCount(), 1);

    server.setHandler({});
    EXPECT_EQ(fetch("/5"), "queued");
}

TEST_F(ScriptedHttpServerTest, DropGivesNetworkErrorWithoutStatus)
{
    server.setDefaultReply(ScriptedHttpReply::drop());
    QNetworkReply *reply = get(kHello);
    ASSERT_TRUE(waitFinished(reply));
    EXPECT_EQ(reply->error(), QNetworkReply::RemoteHostClosedError);
    EXPECT_FALSE(httpStatus(reply).isValid());
    EXPECT_GE(server.requestCount(), 1);

    server.setDefaultReply(ScriptedHttpReply::ok("after"));
    EXPECT_EQ(fetch(kHello), "after");
}

TEST_F(ScriptedHttpServerTest, StallHoldsTheRequestUntilReleased)
{
    server.setDefaultReply(ScriptedHttpReply::stall());
    QNetworkReply *held = get("/held");
    QNetworkRequest bounded = request("/bounded");
    bounded.setTransferTimeout(100);
    QNetworkReply *timedOut = nam.get(bounded);

    ASSERT_TRUE(waitFinished(timedOut));
    EXPECT_EQ(timedOut->error(), QNetworkReply::OperationCanceledError);
    // The client's time-out closed its socket; the other request is still held.
    ASSERT_TRUE(spinUntil([&] { return server.stalledCount() == 1; }));
    EXPECT_FALSE(held->isFinished());
    EXPECT_EQ(server.requestCount(), 2);

    server.setDefaultReply(ScriptedHttpReply::ok("late"));
    server.releaseStalled();
    ASSERT_TRUE(waitFinished(held));
    EXPECT_EQ(server.stalledCount(), 0);
}

TEST_F(ScriptedHttpServerTest, DestructorClosesHeldConnections)
{
    auto stalling = std::make_unique<ScriptedHttpServer>();
    ASSERT_TRUE(stalling->listen());
    stalling->setDefaultReply(ScriptedHttpReply::stall());
    QNetworkReply *reply = nam.get(QNetworkRequest(QUrl(stalling->baseUrl() + u"/held")));
    ASSERT_TRUE(spinUntil([&] { return stalling->stalledCount() == 1; }));
    stalling.reset();
    ASSERT_TRUE(waitFinished(reply));
    EXPECT_NE(reply->error(), QNetworkReply::NoError);
}

TEST_F(ScriptedHttpServerTest, FloodEndsWhenTheClientAbortsAndServerSurvives)
{
    server.enqueue(ScriptedHttpReply::flood());
    QNetworkReply *reply = get(kHello);
    qint64 received = 0;
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [&] {
        received += reply->readAll().size();
        if (received >= kMiB)
            reply->abort();
    });
    ASSERT_TRUE(waitFinished(reply));
    EXPECT_EQ(reply->error(), QNetworkReply::OperationCanceledError);
    EXPECT_GE(received, kMiB);
    ASSERT_TRUE(spinUntil([&] { return server.openConnectionCount() == 0; }));

    server.setDefaultReply(ScriptedHttpReply::ok("alive"));
    EXPECT_EQ(fetch(kHello), "alive");
}

TEST_F(ScriptedHttpServerTest, HugeStreamsTheExactBodyAndKeepsTheConnection)
{
    const qint64 size = 5 * kMiB + 7;
    server.enqueue(ScriptedHttpReply::huge(size, "0123456789"));
    server.setDefaultReply(ScriptedHttpReply::ok("next"));

    const QByteArray body = fetch(kHello);
    ASSERT_EQ(body.size(), size);
    EXPECT_EQ(body, QByteArray("0123456789").repeated(size / 10 + 1).left(size));
    EXPECT_EQ(fetch(kHello), "next");
    EXPECT_EQ(server.connectionCount(), 1);
}

TEST_F(ScriptedHttpServerTest, RefusesWhileStoppedAndResumesOnTheSamePort)
{
    server.setDefaultReply(ScriptedHttpReply::ok("up"));
    EXPECT_EQ(fetch(kHello), "up"); // leaves an idle keep-alive connection behind
    const quint16 port = server.port();

    server.stopListening();
    EXPECT_FALSE(server.isListening());
    EXPECT_EQ(server.port(), port);
    ASSERT_TRUE(spinUntil([&] { return server.openConnectionCount() == 0; }));

    // The way a retrying client meets the server again: re-listen from the failure's own callback.
    QNetworkReply *retry = nullptr;
    QNetworkReply *refused = get(kHello);
    QObject::connect(refused, &QNetworkReply::finished, &server, [&] {
        EXPECT_EQ(refused->error(), QNetworkReply::ConnectionRefusedError);
        EXPECT_FALSE(httpStatus(refused).isValid());
        EXPECT_TRUE(server.listen(port));
        retry = get(kHello);
    });
    ASSERT_TRUE(spinUntil([&] { return retry && retry->isFinished(); }));
    EXPECT_EQ(retry->error(), QNetworkReply::NoError);
    EXPECT_EQ(retry->readAll(), "up");
    EXPECT_EQ(server.port(), port);
    EXPECT_EQ(server.requestCount(), 2);
    EXPECT_EQ(server.connectionCount(), 2);
}

// Raw exchanges, for what a well-behaved client never sends.
class RawExchange
{
public:
    explicit RawExchange(quint16 port) { m_socket.connectToHost(QHostAddress::LocalHost, port); }
    void send(const QByteArray &bytes) { m_socket.write(bytes); }
    // Everything the server wrote before it closed the connection.
    QByteArray untilClosed()
    {
        QByteArray data;
        QObject::connect(&m_socket, &QTcpSocket::readyRead, [&] { data += m_socket.readAll(); });
        EXPECT_TRUE(
            spinUntil([&] { return m_socket.state() == QAbstractSocket::UnconnectedState; }));
        return data + m_socket.readAll();
    }

private:
    QTcpSocket m_socket;
};

TEST_F(ScriptedHttpServerTest, RejectsMalformedRequestsAndCloses)
{
    const struct
    {
        const char *name;
        QByteArray request;
        QByteArray statusLine;
    } cases[] = {
        {"no request line", "GARBAGE\r\n\r\n", "HTTP/1.1 400 "},
        {"unknown version", "GET / HTTP/2.0\r\n\r\n", "HTTP/1.1 505 "},
        {"header without colon", "GET / HTTP/1.1\r\nBad Header\r\n\r\n", "HTTP/1.1 400 "},
        {"bad length", "POST / HTTP/1.1\r\nContent-Length: 1x\r\n\r\n", "HTTP/1.1 400 "},
        {"chunked body", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n", "HTTP/1.1 501 "},
        {"body too large", "POST / HTTP/1.1\r\nContent-Length: 999999999\r\n\r\n", "HTTP/1.1 413 "},
        {"head too large", "GET / HTTP/1.1\r\nX: " + QByteArray(70000, 'a'), "HTTP/1.1 431 "},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        RawExchange raw(server.port());
        raw.send(c.request);
        EXPECT_TRUE(raw.untilClosed().startsWith(c.statusLine));
    }
    EXPECT_EQ(server.requestCount(), 0);
}

TEST_F(ScriptedHttpServerTest, ParsesRequestsArrivingInPiecesOnOneConnection)
{
    server.setHandler([](const ScriptedHttpRequest &r) { return ScriptedHttpReply::ok(r.body); });
    RawExchange raw(server.port());
    raw.send("GET /a HTTP/1.1\r\nHost: x\r\n\r\nPOST /b HTTP/1.1\r\nContent-Length: 11\r\n");
    ASSERT_TRUE(spinUntil([&] { return server.requestCount() == 1; }));
    raw.send("Connection: close\r\n\r\nhello");
    raw.send(" world");
    const QByteArray data = raw.untilClosed();

    ASSERT_EQ(server.requestCount(), 2);
    EXPECT_EQ(server.requests().at(1).target, "/b");
    EXPECT_EQ(server.requests().at(1).body, "hello world");
    EXPECT_TRUE(data.startsWith("HTTP/1.1 200 OK\r\n"));
    EXPECT_TRUE(data.endsWith("Connection: close\r\n\r\nhello world"));
    EXPECT_EQ(data.count("HTTP/1.1 200 OK"), 2);
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
