// SPDX-License-Identifier: MIT
// A journey spread over the instances of scripts/cluster (three servers on one PostgreSQL
// behind HAProxy), run by cluster-suite.sh; skipped anywhere else.
#include "HttpTestClient.h"

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QUrl>

#include <gtest/gtest.h>

#include <csignal>

using namespace Qt::StringLiterals;

namespace {

class Cluster : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (qEnvironmentVariable("DORVEL_CLUSTER_URL").isEmpty())
            GTEST_SKIP() << "runs under scripts/cluster (tests/server/cluster-suite.sh)";
        for (const QString &p :
             qEnvironmentVariable("DORVEL_CLUSTER_PORTS").split(u' ', Qt::SkipEmptyParts))
            ports.push_back(static_cast<quint16>(p.toUInt()));
        for (const QString &p :
             qEnvironmentVariable("DORVEL_CLUSTER_PIDS").split(u' ', Qt::SkipEmptyParts))
            pids.push_back(p.toInt());
        balancer = static_cast<quint16>(qEnvironmentVariableIntValue("DORVEL_CLUSTER_PORT"));
        ASSERT_EQ(ports.size(), 3u);
    }

    static std::string e(const QString &v) { return HttpTestClient::enc(v); }
    static std::string status(const HttpTestClient::Reply &r)
    {
        return HttpTestClient::field(r.body, "STATUS");
    }

    std::vector<quint16> ports;
    std::vector<int> pids;
    quint16 balancer = 0;
};

const std::string kSongs
    = R"([{"path":"/musicas/um.mp3","nome":"Um"},{"path":"/musicas/dois.mp3","nome":"Dois"}])";

} // namespace

TEST_F(Cluster, ThreeInstancesSeededTogetherHoldOneCopyOfTheDemo)
{
    const QUrl url(qEnvironmentVariable("DORVEL_CLUSTER_DB"));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QPSQL"_s, u"cluster-peek"_s);
        db.setHostName(url.host());
        db.setPort(url.port());
        db.setUserName(url.userName());
        db.setDatabaseName(url.path().mid(1));
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(u"SELECT (SELECT COUNT(*) FROM atleta), (SELECT COUNT(*) FROM academia),"
                           " (SELECT COUNT(*) FROM evento), (SELECT COUNT(*) FROM server_key)"_s)
                    && q.next());
        EXPECT_EQ(q.value(0).toInt(), 22);
        EXPECT_EQ(q.value(1).toInt(), 2);
        EXPECT_EQ(q.value(2).toInt(), 5);
        EXPECT_EQ(q.value(3).toInt(), 1) << "one hashing key for every instance";
    }
    QSqlDatabase::removeDatabase(u"cluster-peek"_s);
}

TEST_F(Cluster, EachStepOfAJourneyOnAnotherInstance)
{
    HttpTestClient one(ports[0]), two(ports[1]), three(ports[2]);
    const std::string hello = one.get("?ACTION=HELLO&GAME_ID=DORVEL_SYSTEM").body;
    const QString challenge = QString::fromStdString(HttpTestClient::field(hello, "MESSAGE"));
    const QString sid = challenge.mid(challenge.indexOf(u'-') + 1);
    ASSERT_EQ(
        two.get("?ACTION=AUTHENTICATION&CHALLENGER=" + e(HttpTestClient::answerFor(challenge)))
            .body,
        "STATUS=SUCCESS&MESSAGE=WELCOME");
    ASSERT_EQ(status(three.get("?ACTION=USER_LOGIN&USER_ID=" + e(sid)
                               + "&LOGIN=ZQ1007&SENHA=atleta123&TIPO=TIPO_ATLETA&ESTADO=1")),
              "SUCCESS");
    // A write on the third, bound to the session there; read back on the first.
    ASSERT_EQ(status(three.get("?ACTION=SET_ESTABELECIMENTO_MOBILE&USER_ID=" + e(sid)
                               + "&ENT_NAME=Festival%20" + e(sid))),
              "SUCCESS");
    EXPECT_EQ(one.post("?ACTION=SET_MUSICA_LIST&USER_ID=" + e(sid)
                           + "&ENT_ID=%23ENT_ID%23&SIZE=" + std::to_string(kSongs.size()),
                       kSongs)
                  .body,
              "STATUS=SUCCESS&TOTAL_MUSICAS=2&TOTAL_MUSICAS_HABILITADAS=2");
    const std::string play
        = two.get("?ACTION=GET_WHAT_TO_DO&USER_ID=" + e(sid) + "&ENT_ID=%23ENT_ID%23").body;
    EXPECT_EQ(HttpTestClient::field(play, "MUSICA"), "/musicas/um.mp3") << play;
}

TEST_F(Cluster, KillingAnInstanceMidJourneyLeavesTheJourneyToTheOthers)
{
    HttpTestClient c(balancer);
    const auto sid = c.openSession();
    ASSERT_TRUE(sid);
    ASSERT_EQ(status(c.get("?ACTION=USER_LOGIN&USER_ID=" + e(*sid)
                           + "&LOGIN=ZQ1009&SENHA=atleta123&TIPO=TIPO_ATLETA&ESTADO=1")),
              "SUCCESS");
    ASSERT_EQ(
        status(c.get("?ACTION=SET_ESTABELECIMENTO_MOBILE&USER_ID=" + e(*sid) + "&ENT_NAME=Baile")),
        "SUCCESS");
    // Round robin: the next requests meet every instance, the killed one included.
    ASSERT_EQ(::kill(pids[1], SIGKILL), 0);
    EXPECT_EQ(c.post("?ACTION=SET_MUSICA_LIST&USER_ID=" + e(*sid)
                         + "&ENT_ID=%23ENT_ID%23&SIZE=" + std::to_string(kSongs.size()),
                     kSongs)
                  .body,
              "STATUS=SUCCESS&TOTAL_MUSICAS=2&TOTAL_MUSICAS_HABILITADAS=2");
    for (int i = 0; i < 9; ++i) {
        const std::string play
            = c.get("?ACTION=GET_WHAT_TO_DO&USER_ID=" + e(*sid) + "&ENT_ID=%23ENT_ID%23").body;
        EXPECT_EQ(HttpTestClient::field(play, "DO_IT"), "PLAY") << i << ": " << play;
        EXPECT_EQ(status(c.get("?ACTION=CONHECIMENTO_FAIXA&USER_ID=" + e(*sid)
                               + "&EST_ID=1&FAI_ID=Verde")),
                  "SUCCESS");
    }
    // A new session opens through the balancer too.
    HttpTestClient fresh(balancer);
    EXPECT_TRUE(fresh.openSession());
}
