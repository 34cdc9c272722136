// SPDX-License-Identifier: MIT
#include "InProcessServer.h"

#include "HttpTestClient.h"
#include "PasswordHash.h"
#include "ServerApp.h"
#include "SqlLocation.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

bool InProcessServer::Outbox::send(const QString &phoneNumber, const QString &code)
{
    std::lock_guard lock(mutex);
    sent << phoneNumber + u' ' + code;
    return true;
}

InProcessServer::InProcessServer()
{
    QString error;
    m_storage = Storage::open(dbPath(), &error);
    EXPECT_TRUE(m_storage) << qPrintable(error);
    WallClock clock = [this] { return now; };
    m_state = std::make_unique<SqlStateStore>(
        *sqlConfigOf(dbPath(), &error), SqlStateStore::Limits {std::chrono::hours(24 * 7)}, clock);
    EXPECT_TRUE(m_state->open({}, &error)) << qPrintable(error);
    m_services = std::make_unique<Services>(
        Services {*m_storage, *m_state, *m_state, &outbox, clock,
                  [this](const QString &t) { return m_state->hashOf(t); }});
    m_router = std::make_unique<ActionRouter>(*m_services, nullptr);
    ServerApp::registerActions(*m_router);

    Academy academy;
    academy.nomeFantasia = u"Academia de Teste"_s;
    academy.cpfCnpjNumero = u"11.222.333/0001-81"_s;
    const qint64 academyId = m_storage->saveAcademy(academy, PasswordHash::hash(u"certa"_s));
    Athlete a;
    a.nomeCompleto = u"Atleta de Teste"_s;
    a.regZenta = u"ZQ2001"_s;
    a.numeroCpf = u"529.982.247-25"_s;
    a.academiaId = academyId;
    EXPECT_TRUE(m_storage->saveAthlete(a, PasswordHash::hash(u"certa"_s)));
}

InProcessServer::~InProcessServer()
{
    m_router.reset();
    m_services.reset();
    m_state.reset();
    m_storage.reset();
}

std::string InProcessServer::call(const std::string &query, const QString &peer)
{
    HttpRequest r;
    r.query = QByteArray::fromStdString(query);
    r.peer = peer;
    return m_router->handle(r).body.toStdString();
}

QString InProcessServer::openSession(const QString &peer)
{
    const std::string hello = call("ACTION=HELLO&GAME_ID=DORVEL_SYSTEM", peer);
    const QString challenge = QString::fromStdString(HttpTestClient::field(hello, "MESSAGE"));
    if (challenge.isEmpty())
        return {};
    const std::string auth = call("ACTION=AUTHENTICATION&CHALLENGER="
                                      + HttpTestClient::enc(HttpTestClient::answerFor(challenge)),
                                  peer);
    EXPECT_EQ(auth, "STATUS=SUCCESS&MESSAGE=WELCOME");
    return challenge.mid(challenge.indexOf(u'-') + 1);
}

std::string InProcessServer::login(const QString &session, const QString &login,
                                   const QString &senha, const QString &peer, const char *tipo)
{
    return call(HttpTestClient::loginQuery(session, login, senha, tipo).substr(1), peer);
}
