// SPDX-License-Identifier: MIT
// Limits per client address on the real server: two loopback addresses (127.0.0.1 and
// 127.0.0.2) stand for two clients.
#include "DemoServerFixture.h"
#include "SqlStateStore.h"

#include <atomic>
#include <thread>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

class ClientLimits : public DemoServerFixture
{
};

std::string beltStatus(HttpTestClient &c, const QString &sid)
{
    return HttpTestClient::field(c.get("?ACTION=CONHECIMENTO_FAIXA&USER_ID="
                                       + HttpTestClient::enc(sid) + "&EST_ID=1&FAI_ID=Verde")
                                     .body,
                                 "STATUS");
}

} // namespace

TEST_F(ClientLimits, AHelloFloodFromOneAddressLeavesAnotherFreeToOpenAndLogIn)
{
    std::atomic<bool> stop {false};
    std::atomic<int> refused {0}, answered {0};
    std::vector<std::thread> flood;
    flood.reserve(8);
    for (int i = 0; i < 8; ++i) {
        flood.emplace_back([&] {
            HttpTestClient c(s_server->port(), "127.0.0.1");
            while (!stop) {
                const std::string r = c.get("?ACTION=HELLO&GAME_ID=DORVEL_SYSTEM").body;
                if (r == "STATUS=FAIL&ERROR=Servidor ocupado, tente mais tarde")
                    ++refused;
                else if (HttpTestClient::field(r, "STATUS") == "SUCCESS")
                    ++answered;
            }
        });
    }
    // Once the flooding address is being held back, the other one is served as usual.
    while (refused < 1000)
        std::this_thread::yield();
    HttpTestClient other(s_server->port(), "127.0.0.2");
    const auto sid = other.openSession();
    ASSERT_TRUE(sid);
    const std::string login = other
                                  .get("?ACTION=USER_LOGIN&USER_ID=" + HttpTestClient::enc(*sid)
                                       + "&LOGIN=ZQ1005&SENHA=atleta123&TIPO=TIPO_ATLETA&ESTADO=1")
                                  .body;
    EXPECT_EQ(HttpTestClient::field(login, "STATUS"), "SUCCESS") << login.substr(0, 100);
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(beltStatus(other, *sid), "SUCCESS");
    stop = true;
    for (auto &t : flood)
        t.join();
    EXPECT_LE(answered, SqlStateStore::Limits {}.pendingPerAddress)
        << "the flooding address holds a bounded number of challenges";
}

TEST(ClientConnections, OneAddressGetsItsShareAndAnotherIsStillServed)
{
    DorvelServerProcess server(
        {u"--max-connections-per-address"_s, u"3"_s, u"--threads"_s, u"2"_s});
    ASSERT_TRUE(server.start()) << qPrintable(server.errorString());
    auto served = [](HttpTestClient &c) {
        return HttpTestClient::field(c.get("?ACTION=GET_TOP_10_EVENTS&USER_ID=&STATE=ZQ").body,
                                     "STATUS")
            == "SUCCESS";
    };
    std::vector<std::unique_ptr<HttpTestClient>> held;
    for (int i = 0; i < 3; ++i) {
        held.push_back(std::make_unique<HttpTestClient>(server.port(), "127.0.0.1"));
        ASSERT_TRUE(served(*held.back())) << i;
    }
    HttpTestClient fourth(server.port(), "127.0.0.1");
    ASSERT_TRUE(fourth.connect());
    EXPECT_TRUE(fourth.closedByServer()) << "past its share, the address's connection is closed";

    HttpTestClient other(server.port(), "127.0.0.2");
    EXPECT_TRUE(served(other));
    for (auto &c : held)
        EXPECT_TRUE(served(*c)) << "the held connections still work";

    // A place given back is taken again.
    held.pop_back();
    bool again = false;
    for (int i = 0; i < 2000 && !again; ++i) {
        HttpTestClient next(server.port(), "127.0.0.1");
        again = served(next);
    }
    EXPECT_TRUE(again);
}
