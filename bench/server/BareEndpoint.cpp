// SPDX-License-Identifier: MIT
// The reference for the server benchmark: Beast over C++20 coroutines with one io_context per
// thread, as dorvel-server runs, answering a constant text. Whatever dorvel-server spends beyond
// this is its own work. Usage: bench_bare_endpoint THREADS; prints "listening on 127.0.0.1:PORT".
#include <boost/asio.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = asio::ip::tcp;

namespace {

constexpr auto kTuple = asio::as_tuple(asio::use_awaitable);

asio::awaitable<void> serve(tcp::socket socket)
{
    beast::tcp_stream stream(std::move(socket));
    beast::flat_buffer buffer;
    for (;;) {
        http::request<http::string_body> req;
        auto [ec, n] = co_await http::async_read(stream, buffer, req, kTuple);
        if (ec)
            co_return;
        http::response<http::string_body> res {http::status::ok, req.version()};
        res.set(http::field::content_type, "text/plain; charset=utf-8");
        res.body() = "STATUS=SUCCESS&MESSAGE=OK";
        res.keep_alive(req.keep_alive());
        res.prepare_payload();
        auto [wec, wn] = co_await http::async_write(stream, res, kTuple);
        if (wec || !req.keep_alive())
            co_return;
    }
}

asio::awaitable<void> acceptLoop(tcp::acceptor &acceptor,
                                 std::vector<std::unique_ptr<asio::io_context>> &contexts)
{
    for (std::size_t next = 0;; next = (next + 1) % contexts.size()) {
        auto [ec, socket] = co_await acceptor.async_accept(*contexts[next], kTuple);
        if (ec)
            co_return;
        socket.set_option(tcp::no_delay(true));
        asio::co_spawn(*contexts[next], serve(std::move(socket)), asio::detached);
    }
}

} // namespace

int main(int argc, char **argv)
{
    const int threads = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    std::vector<std::unique_ptr<asio::io_context>> contexts;
    contexts.reserve(threads);
    for (int i = 0; i < threads; ++i)
        contexts.push_back(std::make_unique<asio::io_context>(1));
    tcp::acceptor acceptor(*contexts.front(),
                           tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0));
    std::printf("listening on 127.0.0.1:%u\n", acceptor.local_endpoint().port());
    std::fflush(stdout);
    asio::signal_set signals(*contexts.front(), SIGINT, SIGTERM);
    signals.async_wait([&](auto, int) {
        for (auto &c : contexts)
            c->stop();
    });
    asio::co_spawn(*contexts.front(), acceptLoop(acceptor, contexts), asio::detached);
    std::vector<std::thread> pool;
    for (int i = 1; i < threads; ++i)
        pool.emplace_back([c = contexts[i].get()] {
            auto guard = asio::make_work_guard(*c);
            c->run();
        });
    contexts.front()->run();
    for (auto &c : contexts)
        c->stop();
    for (auto &t : pool)
        t.join();
    return 0;
}
