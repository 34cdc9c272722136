// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <boost/asio/io_context.hpp>
#include <boost/beast/core/tcp_stream.hpp>

#include <memory>
#include <optional>
#include <string>

// A blocking keep-alive HTTP client for talking to dorvel-server in tests, plus the app's side of
// the handshake.
class HttpTestClient
{
public:
    struct Reply
    {
        int status = 0;
        std::string body;
    };

    // `from`: the loopback address the client connects from (127.0.0.2 is a second client).
    explicit HttpTestClient(quint16 port, std::string from = {});
    // Connects now; false when the server refused or closed at once.
    bool connect();
    // Whether the server has closed this client's connection (waits a little for the close).
    bool closedByServer();

    // `query` is the text after the servlet path, starting with "?".
    Reply get(const std::string &query);
    Reply post(const std::string &query, const std::string &body,
               const std::string &contentType = "application/json");

    // HELLO then AUTHENTICATION computed like the app does; the session identifier, or nothing.
    std::optional<QString> openSession();

    // The value of the first KEY=... pair of a reply ("" when absent).
    static std::string field(const std::string &reply, const std::string &key);
    // A value percent-encoded the way the app sends it.
    static std::string enc(const QString &value);
    // USER_LOGIN's query for `session` ("?ACTION=USER_LOGIN&..."), `tipo` TIPO_ATLETA or
    // TIPO_ACADEMIA.
    static std::string loginQuery(const QString &session, const QString &login,
                                  const QString &senha, const char *tipo);
    // The app's answer to a challenge text.
    static QString answerFor(const QString &challenge);

private:
    Reply send(bool post, const std::string &query, const std::string &body,
               const std::string &contentType);
    std::unique_ptr<boost::asio::io_context> m_io = std::make_unique<boost::asio::io_context>();
    quint16 m_port;
    std::string m_from;
    std::optional<boost::beast::tcp_stream> m_stream;
};
