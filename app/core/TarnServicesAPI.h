// SPDX-License-Identifier: MIT
#pragma once

#include "Behaviour.h"
#include "CurrentInstance.h"

#include <QNetworkReply>
#include <QPointer>
#include <QString>
#include <QUrl>

#include <functional>

class QNetworkAccessManager;

// The request transport: every request of the app goes through Get() or Post(). Replies come back
// on the UI thread through the caller's callback, cleaned of the "<html>" wrapper and trimmed.
class TarnServicesAPI : public Behaviour
{
    Q_OBJECT
public:
    // Receives the cleaned reply; a null QString when a GET never connected.
    using GetResponse = std::function<void(const QString &response)>;

    explicit TarnServicesAPI(QObject *parent = nullptr);
    ~TarnServicesAPI() override;

    static CurrentInstance<TarnServicesAPI> instance;
    static TarnServicesAPI *GetAPI() { return instance; }

    // Set by the handshake; read by every request builder.
    static QString sessionId;

    // One budget for the whole transport, reset by every Get().
    int retryCount = 5;
    static constexpr int kAttempts = 5;

    // `context`, when given, ties the callback to an object: if it dies first the reply is dropped,
    // so a reply can never reach a controller of a scene that is gone.
    void Get(const QString &querystring, GetResponse callbackResponse, QObject *context = nullptr);
    void Post(const QString &queryString, const QByteArray &data, const QString &contentType,
              GetResponse callbackResponse, QObject *context = nullptr);

    // The handshake's answer to a challenge text; stores the session identifier it carries.
    static QString ResponseAuthentication(const QString &resposta);

    // Removes every "<html>" and "</html>" and trims.
    static QString cleanReply(const QByteArray &body);
    // The URL a query goes to: the endpoint followed by the query, spaces as "%20" and any "#"
    // left in the framing (an unreplaced placeholder) as "%23".
    static QUrl buildUrl(const QString &endpoint, const QString &query);

    QNetworkAccessManager *networkAccessManager() const { return m_nam; }

Q_SIGNALS:
    // One per attempt, before it goes out; tests count attempts with it.
    void attemptStarted(const QUrl &url, bool isPost);
    void sessionExpired();

private:
    struct Pending;
    void startGet(const QUrl &url, GetResponse cb, QPointer<QObject> context, bool hasContext);
    void startPost(const QUrl &url, const QByteArray &data, const QString &contentType,
                   GetResponse cb, QPointer<QObject> context, bool hasContext);
    QNetworkReply *send(const QUrl &url, const QByteArray *postData, const QString &contentType);
    void watchSize(QNetworkReply *reply, QByteArray *buffer);
    void runSessionExpired();
    static bool failedToConnect(QNetworkReply *reply);

    QNetworkAccessManager *m_nam = nullptr;
};
