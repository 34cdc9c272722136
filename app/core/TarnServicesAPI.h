// SPDX-License-Identifier: MIT
#pragma once

#include "Behaviour.h"
#include "CurrentInstance.h"

#include <QElapsedTimer>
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
    // Receives the cleaned reply; a null QString when no reply came at all (a GET that never
    // connected after every attempt, or any request the server dropped or never answered).
    using GetResponse = std::function<void(const QString &response)>;

    explicit TarnServicesAPI(QObject *parent = nullptr);
    // Sends through `networkAccessManager` (a test's, say) instead of one of its own; the caller
    // keeps it alive as long as the transport. Its redirect policy is set to manual.
    explicit TarnServicesAPI(QNetworkAccessManager *networkAccessManager,
                             QObject *parent = nullptr);
    ~TarnServicesAPI() override;

    static CurrentInstance<TarnServicesAPI> instance;
    static TarnServicesAPI *GetAPI() { return instance; }

    // Set by the handshake; read by every request builder.
    static QString sessionId;

    // One budget for the whole transport, reset by every Get().
    int retryCount = 5;
    static constexpr int kAttempts = 5;
    // Below the server's idle limit: see startAttempt().
    static constexpr int kIdleConnectionSeconds = 20;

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
    // The server no longer knows the session; ServiceNotices::sessionExpired runs right after.
    void sessionExpired();

private:
    // What a request needs to be sent again after a failure to connect.
    struct Attempt
    {
        QUrl url;
        bool post = false;
        QByteArray data;
        QString contentType;
        GetResponse cb;
        QPointer<QObject> context;
        bool hasContext = false;
    };
    class RequestState;

    void startAttempt(const Attempt &attempt);
    void finish(QNetworkReply *reply, RequestState *state, const Attempt &attempt);
    void deliver(const Attempt &attempt, const QString &text);
    void deliverLater(GetResponse cb, QString text, QObject *context);
    void watchSize(QNetworkReply *reply, RequestState *state);
    void runSessionExpired();
    static bool neverReachedServer(QNetworkReply *reply, const RequestState &state, bool tls);

    QNetworkAccessManager *m_nam = nullptr;
    // Last sign of an open connection to the server (a reply, a TLS handshake).
    QElapsedTimer m_connectionUsed;
};
