// SPDX-License-Identifier: MIT
// The app's transport against dorvel-server over TLS: a certificate the device trusts carries the
// whole session; one it does not trust is a failed connection, retried like a refused one, and
// never a reply. The certificate is made here for 127.0.0.1 with the openssl tool.
#include "AppInfo.h"
#include "AppTestEnv.h"
#include "DorvelServerProcess.h"
#include "ProtocalCommand.h"
#include "QueryStringParser.h"
#include "TarnServicesAPI.h"
#include "TarnServicesMobileAPI.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QSslConfiguration>
#include <QSslSocket>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace {

class Tls : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!QSslSocket::supportsSsl())
            GTEST_SKIP() << "no TLS backend in this Qt";
        ASSERT_TRUE(dir.isValid());
        QProcess openssl;
        openssl.start(u"openssl"_s,
                      {u"req"_s, u"-x509"_s, u"-newkey"_s, u"ec"_s, u"-pkeyopt"_s,
                       u"ec_paramgen_curve:prime256v1"_s, u"-nodes"_s, u"-days"_s, u"2"_s,
                       u"-subj"_s, u"/CN=127.0.0.1"_s, u"-addext"_s,
                       u"subjectAltName=IP:127.0.0.1"_s, u"-keyout"_s, dir.filePath(u"key.pem"_s),
                       u"-out"_s, certPath()});
        ASSERT_TRUE(openssl.waitForFinished(30000));
        ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();

        server = std::make_unique<DorvelServerProcess>(
            QStringList {u"--seed"_s, u"demo"_s, u"--tls-cert"_s, certPath(), u"--tls-key"_s,
                         dir.filePath(u"key.pem"_s)});
        ASSERT_TRUE(server->start()) << server->errorString().toStdString();
        TarnServicesMobileAPI::urlFirstServer
            = u"https://127.0.0.1:%1/WebKeltService/ServLet"_s.arg(server->port());
        QObject::connect(&api, &TarnServicesAPI::attemptStarted, [this] { ++attempts; });
        original = QSslConfiguration::defaultConfiguration();
    }
    void TearDown() override { QSslConfiguration::setDefaultConfiguration(original); }

    QString certPath() const { return dir.filePath(u"cert.pem"_s); }

    void trustOurCertificate()
    {
        QSslConfiguration conf = QSslConfiguration::defaultConfiguration();
        conf.addCaCertificates(certPath());
        QSslConfiguration::setDefaultConfiguration(conf);
    }

    static QString hello()
    {
        return ProtocalCommand::fillTemplate(ProtocalCommand::HELLO,
                                             {{u"GAME_ID"_s, AppInfo::appNameID}});
    }

    // One GET, waited for until its callback.
    QString get(const QString &query)
    {
        QString reply = u"unset"_s;
        bool called = false;
        api.Get(query, [&](const QString &r) {
            called = true;
            reply = r;
        });
        EXPECT_TRUE(AppTestEnv::waitUntil([&] { return called; }));
        return reply;
    }

    AppTestEnv env;
    QTemporaryDir dir;
    std::unique_ptr<DorvelServerProcess> server;
    TarnServicesAPI api;
    QSslConfiguration original;
    int attempts = 0;
};

TEST_F(Tls, TrustedCertificateCarriesHelloAndARequest)
{
    trustOurCertificate();
    QueryStringParser::Init(get(hello()));
    EXPECT_EQ(QueryStringParser::GetString(u"STATUS"_s), u"SUCCESS");
    EXPECT_FALSE(QueryStringParser::GetString(u"MESSAGE"_s).isEmpty());
    EXPECT_EQ(attempts, 1);

    // GET_TOP_10_EVENTS needs no session, so it shows the encrypted link alone.
    QueryStringParser::Init(get(ProtocalCommand::fillTemplate(
        ProtocalCommand::GET_TOP_10_EVENTS, {{u"USER_ID"_s, u""_s}, {u"STATE"_s, u"ZQ"_s}})));
    EXPECT_EQ(QueryStringParser::GetString(u"STATUS"_s), u"SUCCESS");
    EXPECT_EQ(attempts, 2);
}

TEST_F(Tls, UntrustedCertificateFailsToConnectAfterEveryAttempt)
{
    const QString reply = get(hello());
    EXPECT_TRUE(reply.isNull());
    EXPECT_EQ(attempts, TarnServicesAPI::kAttempts);
}

} // namespace
