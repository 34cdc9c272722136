// SPDX-License-Identifier: MIT
#include "ServerOptions.h"

#include <QCommandLineParser>

#include <boost/asio/ip/address.hpp>

#include <thread>

using namespace Qt::StringLiterals;

int ServerOptions::effectiveThreads() const
{
    if (threads > 0)
        return threads;
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int ServerOptions::effectiveHashThreads() const
{
    if (hashThreads > 0)
        return hashThreads;
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 4, 2, 4);
}

int ServerOptions::effectivePerAddress() const
{
    if (maxConnectionsPerAddress > 0)
        return maxConnectionsPerAddress;
    return std::max(1, std::min(100, maxConnections / 4));
}

namespace {

// nothing when the text is not an IP address
std::optional<boost::asio::ip::address> addressOf(const QString &text)
{
    boost::system::error_code ec;
    const auto a = boost::asio::ip::make_address(text.toStdString(), ec);
    if (ec)
        return std::nullopt;
    return a;
}

bool readPositive(const QCommandLineParser &p, const QString &name, qint64 *out, QString *error)
{
    if (!p.isSet(name))
        return true;
    bool ok = false;
    const qint64 v = p.value(name).toLongLong(&ok);
    if (!ok || v <= 0) {
        *error = u"--%1 espera um número inteiro positivo"_s.arg(name);
        return false;
    }
    *out = v;
    return true;
}

} // namespace

std::optional<ServerOptions> ServerOptions::parse(const QStringList &arguments, QString *error)
{
    QCommandLineParser p;
    p.setApplicationDescription(u"Serviço de referência da federação DORVEL"_s);
    p.addHelpOption();
    p.addOptions({
        {u"listen"_s, u"Endereço e porta (ADDR:PORT); porta 0 escolhe uma livre."_s,
         u"addr:port"_s},
        {u"threads"_s, u"Número de threads de atendimento."_s, u"n"_s},
        {u"db"_s, u"Arquivo SQLite ou postgresql://..."_s, u"db"_s},
        {u"seed"_s, u"Carrega dados de demonstração (demo)."_s, u"name"_s},
        {u"tls-cert"_s, u"Certificado TLS (PEM)."_s, u"file"_s},
        {u"tls-key"_s, u"Chave privada TLS (PEM)."_s, u"file"_s},
        {u"access-log"_s, u"Arquivo do registro de acessos."_s, u"file"_s},
        {u"sms-outbox"_s, u"Arquivo onde os SMS são gravados."_s, u"file"_s},
        {u"session-idle-seconds"_s, u"Sessão ociosa expira após N segundos."_s, u"n"_s},
        {u"read-timeout-ms"_s, u"Prazo de leitura de uma requisição."_s, u"ms"_s},
        {u"idle-timeout-ms"_s, u"Prazo de uma conexão ociosa."_s, u"ms"_s},
        {u"max-connections"_s, u"Limite de conexões abertas."_s, u"n"_s},
        {u"max-connections-per-address"_s, u"Limite de conexões abertas por endereço de cliente."_s,
         u"n"_s},
        {u"trusted-proxy"_s, u"Balanceador cujo X-Forwarded-For indica o cliente."_s, u"addr"_s},
        {u"hash-threads"_s, u"Threads que verificam senhas."_s, u"n"_s},
        {u"sessions"_s, u"Onde ficam as sessões: db (padrão) ou memory (uma instância só)."_s,
         u"where"_s},
        {u"state-key"_s, u"Chave (64 dígitos hexadecimais) dos identificadores guardados."_s,
         u"hex"_s},
    });
    if (!p.parse(arguments)) {
        *error = p.errorText();
        return std::nullopt;
    }
    if (p.isSet(u"help"_s)) {
        *error = p.helpText();
        return std::nullopt;
    }

    ServerOptions o;
    if (p.isSet(u"listen"_s)) {
        const QString v = p.value(u"listen"_s);
        const qsizetype colon = v.lastIndexOf(u':');
        bool ok = false;
        const uint port = colon > 0 ? v.mid(colon + 1).toUInt(&ok) : 0;
        QString host = colon > 0 ? v.left(colon) : QString();
        if (host.startsWith(u'[') && host.endsWith(u']'))
            host = host.mid(1, host.size() - 2);
        if (!ok || port > 65535 || !addressOf(host)) {
            *error = u"--listen espera ADDR:PORT, por exemplo 127.0.0.1:8080"_s;
            return std::nullopt;
        }
        o.listenAddress = host;
        o.port = static_cast<quint16>(port);
    }
    qint64 n = 0;
    if (!readPositive(p, u"threads"_s, &n, error))
        return std::nullopt;
    o.threads = static_cast<int>(std::min<qint64>(n, 1024));
    if (p.isSet(u"db"_s))
        o.db = p.value(u"db"_s);
    o.seed = p.value(u"seed"_s);
    if (!o.seed.isEmpty() && o.seed != u"demo"_s) {
        *error = u"--seed conhece apenas \"demo\""_s;
        return std::nullopt;
    }
    o.tlsCert = p.value(u"tls-cert"_s);
    o.tlsKey = p.value(u"tls-key"_s);
    if (o.tlsCert.isEmpty() != o.tlsKey.isEmpty()) {
        *error = u"--tls-cert e --tls-key vão juntos"_s;
        return std::nullopt;
    }
    o.accessLog = p.value(u"access-log"_s);
    o.smsOutbox = p.value(u"sms-outbox"_s);

    n = o.sessionIdle.count();
    if (!readPositive(p, u"session-idle-seconds"_s, &n, error))
        return std::nullopt;
    o.sessionIdle = std::chrono::seconds(n);
    n = o.readTimeout.count();
    if (!readPositive(p, u"read-timeout-ms"_s, &n, error))
        return std::nullopt;
    o.readTimeout = std::chrono::milliseconds(n);
    n = o.idleTimeout.count();
    if (!readPositive(p, u"idle-timeout-ms"_s, &n, error))
        return std::nullopt;
    o.idleTimeout = std::chrono::milliseconds(n);
    n = o.maxConnections;
    if (!readPositive(p, u"max-connections"_s, &n, error))
        return std::nullopt;
    o.maxConnections = static_cast<int>(std::min<qint64>(n, 1'000'000));
    n = 0;
    if (!readPositive(p, u"max-connections-per-address"_s, &n, error))
        return std::nullopt;
    if (n > o.maxConnections) {
        *error = u"--max-connections-per-address não pode passar de --max-connections"_s;
        return std::nullopt;
    }
    o.maxConnectionsPerAddress = static_cast<int>(n);
    n = 0;
    if (!readPositive(p, u"hash-threads"_s, &n, error))
        return std::nullopt;
    o.hashThreads = static_cast<int>(std::min<qint64>(n, 256));
    if (p.isSet(u"trusted-proxy"_s)) {
        const auto a = addressOf(p.value(u"trusted-proxy"_s));
        if (!a) {
            *error = u"--trusted-proxy espera um endereço IP"_s;
            return std::nullopt;
        }
        o.trustedProxy = QString::fromStdString(a->to_string());
    }
    if (p.isSet(u"sessions"_s)) {
        o.sessions = p.value(u"sessions"_s);
        if (o.sessions != u"db"_s && o.sessions != u"memory"_s) {
            *error = u"--sessions espera db ou memory"_s;
            return std::nullopt;
        }
    }
    o.stateKey = p.value(u"state-key"_s);

    // Plain HTTP carries passwords and session identifiers in the query string, so it never
    // leaves the machine.
    if (!o.tlsEnabled() && !addressOf(o.listenAddress)->is_loopback()) {
        *error = u"um endereço que não é de loopback exige --tls-cert e --tls-key"_s;
        return std::nullopt;
    }
    return o;
}
