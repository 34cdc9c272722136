// SPDX-License-Identifier: MIT
#include "AppConfig.h"

#include "CurrentInstance.h"

#include <QHostAddress>

using namespace Qt::StringLiterals;

namespace {
CurrentInstance<AppConfig> s_current;
}

AppConfig::AppConfig()
{
    s_current.add(this);
}

AppConfig::~AppConfig()
{
    s_current.remove(this);
}

const AppConfig &AppConfig::current()
{
    static const AppConfig defaults {Unregistered {}};
    const AppConfig *config = s_current.current();
    return config ? *config : defaults;
}

QString AppConfig::checkEndpoint(const QString &endpoint)
{
    const QUrl url(endpoint, QUrl::StrictMode);
    if (!url.isValid() || url.host().isEmpty())
        return u"Endereço do servidor inválido: %1"_s.arg(endpoint);
    const QString scheme = url.scheme().toLower();
    if (scheme == u"https")
        return {};
    if (scheme != u"http")
        return u"Endereço do servidor inválido (use https://): %1"_s.arg(endpoint);
    const QString host = url.host();
    QHostAddress address;
    const bool loopback = host.compare(u"localhost"_s, Qt::CaseInsensitive) == 0
        || (address.setAddress(host) && address.isLoopback());
    if (!loopback)
        return u"Conexão sem criptografia recusada: use https:// para %1"_s.arg(host);
    return {};
}
