// SPDX-License-Identifier: MIT
// dorvel-server's TLS as a scanner sees it, through the openssl tool: which protocol versions
// and suites it accepts, which one it picks, and the headers of its https replies. An RSA
// certificate, so the static-RSA suites could be chosen if the server allowed them.
#include "SuiteServer.h"

#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

using namespace Qt::StringLiterals;

namespace {

class ServerTls : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        s_dir = std::make_unique<QTemporaryDir>();
        QProcess openssl;
        openssl.start(u"openssl"_s,
                      {u"req"_s, u"-x509"_s, u"-newkey"_s, u"rsa:2048"_s, u"-nodes"_s, u"-days"_s,
                       u"2"_s, u"-subj"_s, u"/CN=127.0.0.1"_s, u"-keyout"_s,
                       s_dir->filePath(u"key.pem"_s), u"-out"_s, s_dir->filePath(u"cert.pem"_s)});
        ASSERT_TRUE(openssl.waitForFinished(60000));
        ASSERT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
        s_server.start({u"--tls-cert"_s, s_dir->filePath(u"cert.pem"_s), u"--tls-key"_s,
                        s_dir->filePath(u"key.pem"_s)});
    }
    static void TearDownTestSuite()
    {
        s_server.stop();
        s_dir.reset();
    }

    struct Outcome
    {
        bool connected = false;
        QString output;
    };
    // One s_client run that sends a request and reads the reply until the server closes.
    static Outcome connect(const QStringList &options)
    {
        QProcess client;
        client.setProcessChannelMode(QProcess::MergedChannels);
        client.start(u"openssl"_s,
                     QStringList {u"s_client"_s, u"-connect"_s,
                                  u"127.0.0.1:%1"_s.arg(s_server->port()), u"-ign_eof"_s}
                         + options);
        client.write(
            "GET /WebKeltService/ServLet?ACTION=GET_TOP_10_EVENTS HTTP/1.1\r\nHost: 127.0.0.1\r\n"
            "Connection: close\r\n\r\n");
        client.closeWriteChannel();
        EXPECT_TRUE(client.waitForFinished(30000));
        const QString out = QString::fromUtf8(client.readAll());
        return {client.exitCode() == 0 && out.contains(u"HTTP/1.1 200 OK"_s), out};
    }
    static QString cipherOf(const Outcome &o)
    {
        const qsizetype at = o.output.indexOf(u"Cipher is "_s);
        return at < 0 ? QString() : o.output.mid(at + 10).section(u'\n', 0, 0).trimmed();
    }

    static inline std::unique_ptr<QTemporaryDir> s_dir;
    static inline SuiteServer s_server;
};

} // namespace

TEST_F(ServerTls, OnlyForwardSecretAeadSuitesAndTls13AreAccepted)
{
    struct Case
    {
        QStringList options;
        bool accepted;
    };
    const Case cases[] = {
        {{u"-tls1_2"_s, u"-cipher"_s, u"AES128-SHA"_s}, false}, // static RSA, CBC
        {{u"-tls1_2"_s, u"-cipher"_s, u"AES256-GCM-SHA384"_s}, false}, // static RSA
        {{u"-tls1_2"_s, u"-cipher"_s, u"ECDHE-RSA-AES128-SHA256"_s}, false}, // CBC
        {{u"-tls1_2"_s, u"-cipher"_s, u"DHE-RSA-AES128-GCM-SHA256"_s}, false},
        {{u"-tls1_1"_s, u"-cipher"_s, u"DEFAULT@SECLEVEL=0"_s}, false},
        {{u"-tls1_2"_s, u"-cipher"_s, u"ECDHE-RSA-AES128-GCM-SHA256"_s}, true},
        {{u"-tls1_2"_s, u"-cipher"_s, u"ECDHE-RSA-AES256-GCM-SHA384"_s}, true},
        {{u"-tls1_2"_s, u"-cipher"_s, u"ECDHE-RSA-CHACHA20-POLY1305"_s}, true},
        {{u"-tls1_3"_s}, true},
    };
    for (const Case &c : cases) {
        const Outcome o = connect(c.options);
        EXPECT_EQ(o.connected, c.accepted) << qPrintable(c.options.join(u' ')) << "\n"
                                           << qPrintable(o.output.left(2000));
    }
}

TEST_F(ServerTls, TheServersOrderWinsAndRepliesCarryHsts)
{
    // The client prefers ChaCha20 and offers a refused suite first; the server picks its own first.
    const Outcome o
        = connect({u"-tls1_2"_s, u"-cipher"_s,
                   u"AES128-SHA:ECDHE-RSA-CHACHA20-POLY1305:ECDHE-RSA-AES128-GCM-SHA256"_s});
    ASSERT_TRUE(o.connected) << qPrintable(o.output.left(2000));
    EXPECT_EQ(cipherOf(o), u"ECDHE-RSA-AES128-GCM-SHA256"_s);
    EXPECT_TRUE(o.output.contains(u"Strict-Transport-Security: max-age=31536000\r\n"_s))
        << qPrintable(o.output);
}
