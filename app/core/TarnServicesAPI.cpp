// SPDX-License-Identifier: MIT
#include "TarnServicesAPI.h"

#include "AppConfig.h"
#include "AppInfo.h"
#include "CoreLog.h"
#include "DebugLog.h"
#include "DorvelController.h"
#include "Handshake.h"
#include "MessageDialogCreator.h"
#include "SceneManager.h"
#include "SmsRequests.h"
#include "TarnServicesMobileAPI.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

#include <memory>

using namespace Qt::StringLiterals;

CurrentInstance<TarnServicesAPI> TarnServicesAPI::instance;
QString TarnServicesAPI::sessionId;

namespace {

// A reply text that is never null, so callers can tell "no reply" (null) from "empty reply".
QString nonNull(QString s)
{
    if (s.isNull())
        return QString(u""_s);
    return s;
}

bool callerGone(const QPointer<QObject> &context, bool hasContext)
{
    return hasContext && context.isNull();
}

} // namespace

TarnServicesAPI::TarnServicesAPI(QObject *parent)
    : Behaviour(parent)
    , m_nam(new QNetworkAccessManager(this))
{
    instance.add(this);
    // Keep-alive connections are reused between requests; redirects are not followed, the
    // servlet never sends one and following it could leave https.
    m_nam->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    DorvelController::smsRequestSender = [](const QString &phoneNumber, GetResponse onReply,
                                            QObject *context) {
        if (!instance)
            return false;
        instance->Get(SmsRequests::requestQuery(phoneNumber), std::move(onReply), context);
        return true;
    };
}

TarnServicesAPI::~TarnServicesAPI()
{
    instance.remove(this);
}

QString TarnServicesAPI::cleanReply(const QByteArray &body)
{
    QString text = QString::fromUtf8(body);
    text.remove(u"<html>"_s);
    text.remove(u"</html>"_s);
    return nonNull(text.trimmed());
}

QUrl TarnServicesAPI::buildUrl(const QString &endpoint, const QString &query)
{
    QString full = endpoint + query;
    full.replace(u' ', u"%20"_s);
    full.replace(u'#', u"%23"_s);
    // The query is already percent-encoded value by value; fromEncoded keeps it as written.
    return QUrl::fromEncoded(full.toUtf8(), QUrl::StrictMode);
}

bool TarnServicesAPI::failedToConnect(QNetworkReply *reply)
{
    // The request never reached a server: nothing was done there, so trying again is safe.
    // Time-outs and drops after the request went out are not retried.
    if (reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid())
        return false;
    switch (reply->error()) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::SslHandshakeFailedError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyNotFoundError:
        return true;
    default:
        return false;
    }
}

QNetworkReply *TarnServicesAPI::send(const QUrl &url, const QByteArray *postData,
                                     const QString &contentType)
{
    QNetworkRequest request(url);
    request.setTransferTimeout(AppConfig::current().transferTimeoutMs);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    Q_EMIT attemptStarted(url, postData != nullptr);
    qCDebug(lcCore).noquote() << (postData ? "POST" : "GET")
                              << DebugLog::redact(url.toString(QUrl::FullyEncoded));
    if (postData) {
        request.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
        return m_nam->post(request, *postData);
    }
    return m_nam->get(request);
}

void TarnServicesAPI::watchSize(QNetworkReply *reply, QByteArray *buffer)
{
    // Read as the data arrives so the limit bounds memory, not just the final size.
    const qint64 limit = AppConfig::current().replyLimitBytes;
    connect(reply, &QNetworkReply::readyRead, reply, [reply, buffer, limit] {
        buffer->append(reply->readAll());
        if (buffer->size() > limit) {
            qCWarning(lcCore) << "reply larger than" << limit << "bytes, aborted";
            buffer->clear();
            buffer->squeeze();
            reply->setProperty("dorvelOverLimit", true);
            reply->abort();
        }
    });
}

void TarnServicesAPI::Get(const QString &querystring, GetResponse callbackResponse, QObject *context)
{
    retryCount = kAttempts;
    QString query = querystring;
    query.replace(u' ', u"%20"_s);
    const QString error = AppConfig::checkEndpoint(TarnServicesMobileAPI::urlFirstServer);
    if (!error.isEmpty()) {
        qCWarning(lcCore).noquote() << error;
        if (callbackResponse)
            callbackResponse(QString());
        return;
    }
    startGet(buildUrl(TarnServicesMobileAPI::urlFirstServer, query), std::move(callbackResponse),
             QPointer<QObject>(context), context != nullptr);
}

void TarnServicesAPI::startGet(const QUrl &url, GetResponse cb, QPointer<QObject> context,
                               bool hasContext)
{
    QNetworkReply *reply = send(url, nullptr, {});
    auto *buffer = new QByteArray;
    watchSize(reply, buffer);
    connect(reply, &QNetworkReply::finished, this, [=, this, cb = std::move(cb), context = std::move(context)] {
        std::unique_ptr<QByteArray> body(buffer);
        reply->deleteLater();
        if (!reply->property("dorvelOverLimit").toBool())
            body->append(reply->readAll());
        if (failedToConnect(reply)) {
            qCInfo(lcCore) << "could not connect:" << reply->error();
            --retryCount;
            if (retryCount >= 1) {
                startGet(url, cb, context, hasContext);
                return;
            }
            if (cb && !callerGone(context, hasContext))
                cb(QString());
            return;
        }
        const QString text = cleanReply(*body);
        if (text.contains(u"USER_NOT_AUTHENTICATE"_s)) {
            runSessionExpired();
            return;
        }
        if (cb && !callerGone(context, hasContext))
            cb(text);
    });
}

void TarnServicesAPI::Post(const QString &queryString, const QByteArray &data,
                           const QString &contentType, GetResponse callbackResponse,
                           QObject *context)
{
    const QString error = AppConfig::checkEndpoint(TarnServicesMobileAPI::urlFirstServer);
    if (!error.isEmpty()) {
        qCWarning(lcCore).noquote() << error;
        if (callbackResponse)
            callbackResponse(QString(u""_s));
        return;
    }
    startPost(buildUrl(TarnServicesMobileAPI::urlFirstServer, queryString), data, contentType,
              std::move(callbackResponse), QPointer<QObject>(context), context != nullptr);
}

void TarnServicesAPI::startPost(const QUrl &url, const QByteArray &data, const QString &contentType,
                                GetResponse cb, QPointer<QObject> context, bool hasContext)
{
    QNetworkReply *reply = send(url, &data, contentType);
    auto *buffer = new QByteArray;
    watchSize(reply, buffer);
    connect(reply, &QNetworkReply::finished, this, [=, this, cb = std::move(cb), context = std::move(context)] {
        std::unique_ptr<QByteArray> body(buffer);
        reply->deleteLater();
        if (!reply->property("dorvelOverLimit").toBool())
            body->append(reply->readAll());
        // A POST that never reached the server reports "", like any empty reply.
        const QString text = cleanReply(*body);
        if (text.contains(u"USER_ID_NOT_FOUND"_s) || text.contains(u"USER_NOT_AUTHENTICATE"_s)) {
            runSessionExpired();
            return;
        }
        if (cb && !callerGone(context, hasContext))
            cb(text);
    });
}

void TarnServicesAPI::runSessionExpired()
{
    qCInfo(lcCore) << "session expired";
    Q_EMIT sessionExpired();
    MessageDialogCreator::ShowMessageDialog(
        AppInfo::appName, u"Sua conexão expirou. Vamos reconectar o "_s + AppInfo::appName + u'.',
        u"Ok"_s, [] {
            if (auto *scenes = SceneManager::instance())
                scenes->loadScene(u"SplashScreen"_s);
        });
}

QString TarnServicesAPI::ResponseAuthentication(const QString &resposta)
{
    const Handshake::Challenge challenge = Handshake::parseChallenge(resposta);
    sessionId = challenge.sessionId;
    // Registered before anything can log it: the identifier is as good as a password.
    DebugLog::addSecret(sessionId);
    QString withoutHash = sessionId;
    withoutHash.remove(u'#');
    DebugLog::addSecret(withoutHash);
    return Handshake::answerFor(challenge, resposta);
}
