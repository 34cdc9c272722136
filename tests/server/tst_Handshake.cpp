// SPDX-License-Identifier: MIT
#include "DemoServerFixture.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

using namespace Qt::StringLiterals;

namespace {

class Handshake : public DemoServerFixture
{
};

const std::string kLoginQuery = "&LOGIN=ZQ1001&SENHA=atleta123&TIPO=TIPO_ATLETA&ESTADO=1";

} // namespace

TEST_F(Handshake, CompletesOverHttpAndOpensAProtectedAction)
{
    HttpTestClient c = client();
    const auto hello = c.get("?ACTION=HELLO&GAME_ID=DORVEL_SYSTEM");
    EXPECT_EQ(hello.status, 200);
    ASSERT_EQ(HttpTestClient::field(hello.body, "STATUS"), "SUCCESS");
    const QString challenge = QString::fromStdString(HttpTestClient::field(hello.body, "MESSAGE"));
    const auto auth = c.get("?ACTION=AUTHENTICATION&CHALLENGER="
                            + HttpTestClient::enc(HttpTestClient::answerFor(challenge)));
    EXPECT_EQ(auth.body, "STATUS=SUCCESS&MESSAGE=WELCOME");

    const std::string id = challenge.mid(challenge.indexOf(u'-') + 1).toStdString();
    const auto login = c.get("?ACTION=USER_LOGIN&USER_ID=" + id + kLoginQuery);
    EXPECT_EQ(HttpTestClient::field(login.body, "STATUS"), "SUCCESS") << login.body;
}

TEST_F(Handshake, RefusesWrongAnswersUnknownGamesAndReplays)
{
    HttpTestClient c = client();
    const auto hello = c.get("?ACTION=HELLO&GAME_ID=DORVEL_SYSTEM");
    const QString challenge = QString::fromStdString(HttpTestClient::field(hello.body, "MESSAGE"));
    const QString id = challenge.mid(challenge.indexOf(u'-') + 1);
    const auto wrong = c.get("?ACTION=AUTHENTICATION&CHALLENGER="
                             + HttpTestClient::enc(u"Hello, Who I m : NADA - "_s + id));
    EXPECT_EQ(wrong.body, "STATUS=FAIL&ERROR=Resposta de autenticação incorreta");
    // The challenge is spent: the right answer afterwards does not open it.
    const auto late = c.get("?ACTION=AUTHENTICATION&CHALLENGER="
                            + HttpTestClient::enc(HttpTestClient::answerFor(challenge)));
    EXPECT_EQ(HttpTestClient::field(late.body, "STATUS"), "FAIL");
    EXPECT_NE(c.get("?ACTION=USER_LOGIN&USER_ID=" + id.toStdString() + kLoginQuery)
                  .body.find("USER_NOT_AUTHENTICATE"),
              std::string::npos);

    EXPECT_EQ(c.get("?ACTION=HELLO&GAME_ID=OUTRO").body,
              "STATUS=FAIL&ERROR=Aplicativo desconhecido");

    const auto session = c.openSession();
    ASSERT_TRUE(session);
    const std::string replay = "?ACTION=AUTHENTICATION&CHALLENGER="
        + HttpTestClient::enc(u"Hello, Who I m : X - "_s + *session);
    EXPECT_EQ(HttpTestClient::field(c.get(replay).body, "STATUS"), "FAIL");
}

TEST_F(Handshake, ProtectedActionsWithoutAnOpenSessionSayNotAuthenticated)
{
    HttpTestClient c = client();
    const auto hello = c.get("?ACTION=HELLO&GAME_ID=DORVEL_SYSTEM");
    const std::string pending
        = HttpTestClient::field(hello.body, "MESSAGE")
              .substr(HttpTestClient::field(hello.body, "MESSAGE").find('-') + 1);
    for (const std::string &user :
         {std::string(), std::string("0123456789abcdef0123456789abcdef"), pending}) {
        const auto r = c.get("?ACTION=USER_LOGIN&USER_ID=" + user + kLoginQuery);
        EXPECT_EQ(r.status, 200);
        EXPECT_EQ(r.body, "STATUS=USER_NOT_AUTHENTICATE&ERROR=Sessão inexistente ou expirada")
            << "USER_ID=" << user;
    }
}

TEST_F(Handshake, TopTenEventsArePublic)
{
    HttpTestClient c = client();
    const auto session = c.openSession();
    ASSERT_TRUE(session);
    const auto anonymous = c.get("?ACTION=GET_TOP_10_EVENTS&USER_ID=&STATE=ZQ");
    const auto withSession
        = c.get("?ACTION=GET_TOP_10_EVENTS&USER_ID=" + session->toStdString() + "&STATE=ZQ");
    EXPECT_EQ(anonymous.body, withSession.body);
    ASSERT_EQ(HttpTestClient::field(anonymous.body, "STATUS"), "SUCCESS");

    // What the menu does with DATA.
    const std::string data = HttpTestClient::field(anonymous.body, "DATA");
    const QJsonDocument doc = QJsonDocument::fromJson(
        "{\"listOfTop10Events\":" + QByteArray::fromStdString(data) + "}");
    const QJsonArray events = doc.object().value(u"listOfTop10Events"_s).toArray();
    ASSERT_EQ(events.size(), 10) << data;
    for (const auto &e : events) {
        EXPECT_EQ(e.toObject().keys(), (QStringList {u"buttonLabel"_s, u"eventUrl"_s}));
        EXPECT_FALSE(e.toObject().value(u"eventUrl"_s).toString().contains(u"://"_s));
    }
    EXPECT_EQ(data.rfind("[{\"buttonLabel\":\"Copa Estadual de Kyorugui\",\"eventUrl\":", 0), 0u);
}
