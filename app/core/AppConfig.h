// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QUrl>

// Run-time configuration of the service connection, read from the settings store and the command
// line by main(); tests build their own. The newest live instance is the current one.
class AppConfig
{
public:
    // Settings-store keys.
    static inline const QString kEndpointKey = QStringLiteral("endpoint");
    static inline const QString kTimeoutKey = QStringLiteral("transferTimeoutMs");
    static inline const QString kReplyLimitKey = QStringLiteral("replyLimitBytes");
    static inline const QString kTickRateKey = QStringLiteral("fixedTickRate");

    // The embedded default: the reference server with its demo data on loopback.
    static inline const QString kDefaultEndpoint
        = QStringLiteral("http://127.0.0.1:8080/WebKeltService/ServLet");
    static constexpr int kDefaultTimeoutMs = 30000;
    static constexpr qint64 kDefaultReplyLimit = qint64 {32} * 1024 * 1024;
    static constexpr double kDefaultTickRate = 50.0;

    AppConfig();
    ~AppConfig();
    AppConfig(const AppConfig &) = delete;
    AppConfig &operator=(const AppConfig &) = delete;

    // Never null: without a configured instance the defaults apply.
    static const AppConfig &current();

    QString endpoint = kDefaultEndpoint;
    int transferTimeoutMs = kDefaultTimeoutMs;
    qint64 replyLimitBytes = kDefaultReplyLimit;
    double fixedTickRate = kDefaultTickRate;

    // Empty when the endpoint may be used; otherwise the reason, for the user. Passwords travel in
    // query strings, so plain HTTP is only allowed to this machine.
    static QString checkEndpoint(const QString &endpoint);

private:
    struct Unregistered
    {
    };
    explicit AppConfig(Unregistered) { }
};
