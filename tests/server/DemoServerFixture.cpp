// SPDX-License-Identifier: MIT
#include "DemoServerFixture.h"

#include <QCoreApplication>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QUrl>

#include <atomic>

using namespace Qt::StringLiterals;

namespace {

// A new, empty PostgreSQL database for one suite; its URL, or nothing when none was asked for.
QString freshPostgresDatabase()
{
    const QString base = qEnvironmentVariable("DORVEL_TEST_DB_URL");
    if (base.isEmpty())
        return {};
    static std::atomic<int> serial {0};
    const QString name = u"dorvel_t%1_%2"_s.arg(QCoreApplication::applicationPid()).arg(serial++);
    const QUrl url(base);
    const QString conn = u"fixture-admin"_s;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QPSQL"_s, conn);
        db.setHostName(url.host());
        db.setPort(url.port(5432));
        db.setUserName(url.userName());
        db.setPassword(url.password());
        db.setDatabaseName(u"postgres"_s);
        if (!db.open() || !QSqlQuery(db).exec(u"CREATE DATABASE "_s + name)) {
            ADD_FAILURE() << "cannot create " << qPrintable(name) << ": "
                          << qPrintable(db.lastError().text());
        }
    }
    QSqlDatabase::removeDatabase(conn);
    return base + name;
}

} // namespace

void DemoServerFixture::SetUpTestSuite()
{
    s_dir = std::make_unique<QTemporaryDir>();
    s_server.start(SuiteServer::demo()
                       + QStringList {u"--threads"_s, u"4"_s, u"--sms-outbox"_s, smsOutboxPath()},
                   freshPostgresDatabase());
}

void DemoServerFixture::TearDownTestSuite()
{
    s_server.stop();
    s_dir.reset();
}

DemoServerFixture::Session DemoServerFixture::anonymous()
{
    Session s {client(), {}};
    s.id = s.client.openSession().value_or(QString());
    EXPECT_FALSE(s.id.isEmpty());
    return s;
}

DemoServerFixture::Session DemoServerFixture::loggedIn(const QString &login, const QString &senha,
                                                       const char *tipo)
{
    Session s = anonymous();
    const std::string r = s.get(HttpTestClient::loginQuery(s.id, login, senha, tipo));
    EXPECT_EQ(HttpTestClient::field(r, "STATUS"), "SUCCESS") << r;
    return s;
}
