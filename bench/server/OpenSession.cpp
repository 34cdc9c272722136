// SPDX-License-Identifier: MIT
// Opens a dorvel-server session the way the app does (HELLO, AUTHENTICATION) and logs it in, so
// wrk can then load an action that needs a session. Usage: bench_open_session PORT LOGIN PASSWORD
// TIPO; prints the session identifier.
#include "Handshake.h"
#include "PercentEncoding.h"

#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <cstdio>
#include <string>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;

namespace {

std::string field(const std::string &reply, const std::string &key)
{
    const std::string needle = key + "=";
    for (std::size_t at = 0; at < reply.size();) {
        const std::size_t end = std::min(reply.find('&', at), reply.size());
        if (reply.compare(at, needle.size(), needle) == 0)
            return reply.substr(at + needle.size(), end - at - needle.size());
        at = end + 1;
    }
    return {};
}

std::string enc(const std::string &v)
{
    return PercentEncoding::encode(QString::fromStdString(v)).toStdString();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s PORT LOGIN PASSWORD TIPO\n", argv[0]);
        return 2;
    }
    try {
        asio::io_context io;
        beast::tcp_stream stream(io);
        stream.connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"),
                                               static_cast<unsigned short>(std::atoi(argv[1]))));
        auto get = [&](const std::string &query) {
            http::request<http::empty_body> req {http::verb::get, "/WebKeltService/ServLet" + query,
                                                 11};
            req.set(http::field::host, "127.0.0.1");
            http::write(stream, req);
            beast::flat_buffer buffer;
            http::response<http::string_body> res;
            http::read(stream, buffer, res);
            return res.body();
        };
        const std::string hello = get("?ACTION=HELLO&GAME_ID=DORVEL_SYSTEM");
        const QString text = QString::fromStdString(field(hello, "MESSAGE"));
        const Handshake::Challenge challenge = Handshake::parseChallenge(text);
        if (!challenge.valid) {
            std::fprintf(stderr, "no challenge: %s\n", hello.c_str());
            return 1;
        }
        const std::string answer = Handshake::answerFor(challenge, text).toStdString();
        const std::string auth = get("?ACTION=AUTHENTICATION&CHALLENGER=" + enc(answer));
        const std::string sid = challenge.sessionId.toStdString();
        const std::string login
            = get("?ACTION=USER_LOGIN&USER_ID=" + enc(sid) + "&LOGIN=" + enc(argv[2])
                  + "&SENHA=" + enc(argv[3]) + "&TIPO=" + argv[4] + "&ESTADO=1");
        if (field(auth, "MESSAGE") != "WELCOME" || field(login, "STATUS") != "SUCCESS") {
            std::fprintf(stderr, "handshake or login failed\n");
            return 1;
        }
        std::printf("%s\n", sid.c_str());
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
