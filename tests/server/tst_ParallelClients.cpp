// SPDX-License-Identifier: MIT
#include "DorvelServerProcess.h"
#include "HttpTestClient.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

std::string updateQuery(const QString &session, const QString &id, const QString &nome,
                        const char *academia = "")
{
    auto e = HttpTestClient::enc;
    return "?ACTION=USER_UPDATE&USER_ID=" + e(session) + "&ATLETA_ID=" + e(id)
        + "&CPF_NUMERO=&DT_NASCTO=&NOME=" + e(nome)
        + "&E_MAIL=&N_CELULAR=&PESO=&SEXO=0&SENHA=&ACADEMIA_ID=" + academia;
}

QString nameIn(const std::string &reply)
{
    return QJsonDocument::fromJson(
               QByteArray::fromStdString(HttpTestClient::field(reply, "FILIADO")))
        .object()
        .value(u"nomeCompleto"_s)
        .toString();
}

} // namespace

// 22 clients log in as the demo athletes and rename themselves, 28 log in as an academy and
// create athletes, all at once for a few seconds; afterwards every acknowledged write is there.
TEST(ParallelClients, EveryAcknowledgedWriteOfFiftyClientsIsStored)
{
    DorvelServerProcess server({u"--seed"_s, u"demo"_s, u"--threads"_s, u"4"_s});
    ASSERT_TRUE(server.start()) << qPrintable(server.errorString());
    constexpr int kAthletes = 22;
    constexpr int kClients = 50;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(3);

    std::mutex mutex;
    QHash<QString, QString> lastName; // athlete id -> last acknowledged name
    QHash<QString, QString> createdNames; // registration -> name
    std::atomic<int> failures {0};
    std::vector<std::thread> clients;
    clients.reserve(kClients);
    for (int c = 0; c < kClients; ++c) {
        clients.emplace_back([&, c] {
            HttpTestClient http(server.port());
            const bool athlete = c < kAthletes;
            const QString login = athlete ? u"ZQ%1"_s.arg(1001 + c) : u"12.345.678/0001-95"_s;
            const QString senha = athlete ? u"atleta123"_s : u"academia123"_s;
            for (int round = 0; std::chrono::steady_clock::now() < until; ++round) {
                const auto s = http.openSession();
                const std::string in = s
                    ? http.get(HttpTestClient::loginQuery(
                                   *s, login, senha, athlete ? "TIPO_ATLETA" : "TIPO_ACADEMIA"))
                          .body
                    : std::string();
                if (HttpTestClient::field(in, "STATUS") != "SUCCESS") {
                    ++failures;
                    ADD_FAILURE() << (s ? "login: " + in.substr(0, 120)
                                        : std::string("no session"));
                    return;
                }
                for (int i = 0; i < 5; ++i) {
                    const QString nome
                        = u"Cliente %1 rodada %2 escrita %3"_s.arg(c).arg(round).arg(i);
                    const QString id = athlete ? QString::number(c + 1) : u"0"_s;
                    const std::string r
                        = http.get(updateQuery(*s, id, nome, athlete ? "" : "1")).body;
                    if (HttpTestClient::field(r, "STATUS") != "SUCCESS") {
                        ++failures;
                        ADD_FAILURE() << "update: " << r.substr(0, 120);
                        return;
                    }
                    std::lock_guard lock(mutex);
                    if (athlete)
                        lastName[id] = nome;
                    else
                        createdNames[QString::fromStdString(HttpTestClient::field(r, "USER_REG"))]
                            = nome;
                }
            }
        });
    }
    for (auto &t : clients)
        t.join();
    ASSERT_EQ(failures.load(), 0);
    ASSERT_EQ(lastName.size(), kAthletes);
    ASSERT_GT(createdNames.size(), kClients - kAthletes);

    HttpTestClient check(server.port());
    const QString s = check.openSession().value();
    for (auto it = lastName.cbegin(); it != lastName.cend(); ++it) {
        const std::string r
            = check
                  .get(HttpTestClient::loginQuery(s, u"ZQ%1"_s.arg(1000 + it.key().toInt()),
                                                  u"atleta123"_s, "TIPO_ATLETA"))
                  .body;
        EXPECT_EQ(nameIn(r), it.value()) << "athlete " << qPrintable(it.key());
    }
    ASSERT_EQ(
        HttpTestClient::field(check
                                  .get(HttpTestClient::loginQuery(
                                      s, u"12345678000195"_s, u"academia123"_s, "TIPO_ACADEMIA"))
                                  .body,
                              "STATUS"),
        "SUCCESS");
    for (auto it = createdNames.cbegin(); it != createdNames.cend(); ++it) {
        const std::string r = check
                                  .get("?ACTION=RECUPERA_ATLETA_ZENTA&USER_ID=" + s.toStdString()
                                       + "&ACADEMIA_ID=1&REG_ZENTA=" + it.key().toStdString())
                                  .body;
        EXPECT_EQ(nameIn(r), it.value()) << qPrintable(it.key());
    }
}
