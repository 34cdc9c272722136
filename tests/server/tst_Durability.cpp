// SPDX-License-Identifier: MIT
#include "DorvelServerProcess.h"
#include "HttpTestClient.h"
#include "UserInfo.h"

#include <QBuffer>
#include <QImage>

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using namespace Qt::StringLiterals;

namespace {

QStringList seeded(const QStringList &more = {})
{
    return QStringList {u"--seed"_s, u"demo"_s} + more;
}

std::string login(HttpTestClient &c, const QString &session)
{
    return c
        .get("?ACTION=USER_LOGIN&USER_ID=" + session.toStdString()
             + "&LOGIN=ZQ1001&SENHA=atleta123&TIPO=TIPO_ATLETA&ESTADO=1")
        .body;
}

std::string update(HttpTestClient &c, const QString &session, const QString &nome,
                   const QString &senha)
{
    auto e = HttpTestClient::enc;
    return c
        .get("?ACTION=USER_UPDATE&USER_ID=" + e(session)
             + "&ATLETA_ID=1&CPF_NUMERO=&DT_NASCTO="
               "&NOME="
             + e(nome) + "&E_MAIL=&N_CELULAR=&PESO=&SEXO=1&SENHA=" + e(senha))
        .body;
}

} // namespace

TEST(Durability, AcknowledgedWritesSurviveKill9)
{
    DorvelServerProcess server(seeded());
    QString lastAcked;
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(server.start()) << qPrintable(server.errorString());
        if (!lastAcked.isEmpty()) {
            HttpTestClient c(server.port());
            const QString s = c.openSession().value();
            const QString r = QString::fromStdString(login(c, s));
            // The last acknowledged write, or the one in flight when the kill came: it may have
            // been committed without its reply reaching us.
            const int n = lastAcked.section(u' ', 4).toInt();
            const QString inFlight = lastAcked.section(u' ', 0, 3) + u' ' + QString::number(n + 1);
            EXPECT_TRUE(r.contains(u'"' + lastAcked + u'"') || r.contains(u'"' + inFlight + u'"'))
                << "round " << round << ": " << qPrintable(r.left(300));
        }
        // Writes go on in a thread while the server is killed under them.
        std::atomic<int> acked {0};
        std::atomic<bool> stop {false};
        std::atomic<bool> writerDone {false};
        QString acknowledged;
        std::thread writer([&] {
            auto done = qScopeGuard([&] { writerDone = true; });
            HttpTestClient c(server.port());
            const auto s = c.openSession();
            if (!s || HttpTestClient::field(login(c, *s), "STATUS") != "SUCCESS")
                return;
            for (int i = 0; !stop && i < 100000; ++i) {
                const QString nome = u"Ana rodada %1 escrita %2"_s.arg(round).arg(i);
                if (HttpTestClient::field(update(c, *s, nome, {}), "STATUS") != "SUCCESS")
                    return;
                acknowledged = nome;
                acked = i + 1;
            }
        });
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (acked < 20 && !writerDone && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        server.kill9();
        stop = true;
        writer.join();
        ASSERT_GE(acked.load(), 20);
        lastAcked = acknowledged;
    }

    const QString conn = u"durability-check"_s;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, conn);
        db.setDatabaseName(server.dbPath());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec(u"PRAGMA integrity_check"_s) && q.next());
        EXPECT_EQ(q.value(0).toString(), u"ok"_s);
        ASSERT_TRUE(q.exec(u"SELECT nome_completo FROM atleta WHERE id = 1"_s) && q.next());
        // The last acknowledged write or a later one that the kill did not let us hear about.
        const QString stored = q.value(0).toString();
        EXPECT_TRUE(stored == lastAcked || stored.startsWith(u"Ana rodada 2 "_s))
            << qPrintable(stored);
        EXPECT_GE(stored.section(u' ', 4).toInt(), lastAcked.section(u' ', 4).toInt());
    }
    QSqlDatabase::removeDatabase(conn);
}

// An athlete and his registration number are one write: before, a kill between the insert and
// the number left athletes no one could find by number or log in as.
TEST(Durability, AthletesCreatedUnderKill9AllHaveARegistrationNumber)
{
    DorvelServerProcess server(seeded());
    int created = 0;
    // A kill lands between the two writes of the old code about one round in three.
    for (int round = 0; round < 8; ++round) {
        ASSERT_TRUE(server.start()) << qPrintable(server.errorString());
        std::atomic<int> acked {0};
        std::atomic<bool> stop {false};
        std::vector<std::thread> writers;
        writers.reserve(4);
        for (int w = 0; w < 4; ++w) {
            writers.emplace_back([&] {
                HttpTestClient c(server.port());
                const auto s = c.openSession();
                if (!s)
                    return;
                const std::string sid = HttpTestClient::enc(*s);
                if (HttpTestClient::field(c.get("?ACTION=USER_LOGIN&USER_ID=" + sid
                                                + "&LOGIN=12345678000195&SENHA=academia123&TIPO="
                                                  "TIPO_ACADEMIA&ESTADO=1")
                                              .body,
                                          "STATUS")
                    != "SUCCESS")
                    return;
                while (!stop) {
                    const std::string r
                        = c.get("?ACTION=USER_UPDATE&SESSION_ID=" + sid + "&USER_ID=" + sid
                                + "&ATLETA_ID=0&CPF_NUMERO=&DT_NASCTO=&NOME=Novo&E_MAIL=&N_CELULAR="
                                  "&PESO=&SEXO=0&ACADEMIA_ID=1&SENHA=")
                              .body;
                    if (HttpTestClient::field(r, "STATUS") != "SUCCESS")
                        return;
                    ++acked;
                }
            });
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (acked < 40 && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        server.kill9();
        stop = true;
        for (auto &w : writers)
            w.join();
        ASSERT_GE(acked.load(), 40);
        created += acked;
    }

    const QString conn = u"registration-check"_s;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(u"QSQLITE"_s, conn);
        db.setDatabaseName(server.dbPath());
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(
            q.exec(
                u"SELECT COUNT(*), SUM(reg_zenta = '') FROM atleta WHERE nome_completo = 'Novo'"_s)
            && q.next());
        EXPECT_GE(q.value(0).toInt(), created);
        EXPECT_EQ(q.value(1).toInt(), 0) << "of " << q.value(0).toInt() << " created athletes";
    }
    QSqlDatabase::removeDatabase(conn);
}

TEST(Secrets, NoPasswordOrSessionIdentifierInTheLogOrTheDatabase)
{
    QTemporaryDir dir;
    const QString logPath = dir.filePath(u"access.log"_s);
    const QString outboxPath = dir.filePath(u"sms.txt"_s);
    DorvelServerProcess server(seeded({u"--access-log"_s, logPath, u"--sms-outbox"_s, outboxPath}));
    ASSERT_TRUE(server.start()) << qPrintable(server.errorString());
    HttpTestClient c(server.port());
    const QString s = c.openSession().value();
    const std::string loginReply = login(c, s);
    ASSERT_EQ(HttpTestClient::field(loginReply, "STATUS"), "SUCCESS");
    const QString newPassword = u"SenhaNova#42"_s;
    ASSERT_EQ(HttpTestClient::field(update(c, s, u"Ana"_s, newPassword), "STATUS"), "SUCCESS");

    // The photo upload carries the whole record as the app holds it, password included.
    auto record
        = UserInfo::UserInfoFromJSON(QByteArrayView(HttpTestClient::field(loginReply, "FILIADO")));
    ASSERT_TRUE(record);
    record->senha = newPassword;
    QImage picture(96, 96, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(picture.save(&buffer, "JPEG", 80));
    record->setPhotoBytes(jpeg);
    const QByteArray body = record->toJsonUtf8();
    ASSERT_EQ(c.post("?ACTION=USER_UPDATE_FOTO&USER_ID=" + s.toStdString()
                         + "&SIZE=" + std::to_string(body.size()) + "&GSON_USER=%23GSON_USER%23",
                     body.toStdString())
                  .body,
              "STATUS=SUCCESS");
    ASSERT_EQ(HttpTestClient::field(c.get("?ACTION=SMS_REQUEST&USER_ID=" + s.toStdString()
                                          + "&PHONE_NUMBER=11987654321")
                                        .body,
                                    "STATUS"),
              "SUCCESS");
    QFile outbox(outboxPath);
    ASSERT_TRUE(outbox.open(QIODevice::ReadOnly));
    const QByteArray smsCode = outbox.readAll().trimmed().split(' ').last();
    ASSERT_EQ(smsCode.size(), 6);
    // Six random digits may, about once in ten thousand runs, also occur inside a CPF column;
    // a failure here names the code, so such a chance match is easy to tell from a leak.
    ASSERT_EQ(HttpTestClient::field(c.get("?ACTION=SMS_CONFIRMATION&USER_ID=" + s.toStdString()
                                          + "&PHONE_NUMBER=11987654321&CONFIRMATION_CODE=000000x")
                                        .body,
                                    "STATUS"),
              "FAIL");
    ASSERT_EQ(server.stop(), 0);

    QFile log(logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray logText = log.readAll();
    EXPECT_TRUE(logText.contains("USER_UPDATE")) << logText.constData();
    EXPECT_TRUE(logText.contains("USER_UPDATE_FOTO")) << logText.constData();
    QByteArray db;
    for (const QString &suffix : {u""_s, u"-wal"_s}) {
        QFile f(server.dbPath() + suffix);
        if (f.open(QIODevice::ReadOnly))
            db += f.readAll();
    }
    for (const QByteArray &secret :
         {QByteArray("atleta123"), newPassword.toUtf8(), s.toUtf8(), smsCode}) {
        EXPECT_FALSE(logText.contains(secret)) << secret.constData();
        EXPECT_FALSE(db.contains(secret)) << secret.constData();
    }
}
