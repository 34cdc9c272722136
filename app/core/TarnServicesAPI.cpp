// SPDX-License-Identifier: MIT
#include "TarnServicesAPI.h"

#include "AppConfig.h"
#include "CoreLog.h"
#include "DebugLog.h"
#include "Handshake.h"
#include "OneShotBody.h"
#include "ReplyWords.h"
#include "ServerReply.h"
#include "ServiceNotices.h"
#include "TarnServicesMobileAPI.h"

#include <QNetworkAccessManager>
#include <QNetworkRequest>

#include <cstring>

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

// Every occurrence of `tag` removed in one pass, like QString::remove; `bytes` itself when there is
// none. A search for the tag's rare first byte is far quicker than a general matcher over a reply
// that is mostly a photo's digits.
QByteArray withoutTag(const QByteArray &bytes, QByteArrayView tag)
{
    const char *const begin = bytes.constData();
    const char *const end = begin + bytes.size();
    const char *copied = begin;
    QByteArray out;
    const char *at = begin;
    while (at < end) {
        at = static_cast<const char *>(std::memchr(at, tag.front(), size_t(end - at)));
        if (!at)
            break;
        if (end - at < tag.size() || std::memcmp(at, tag.data(), size_t(tag.size())) != 0) {
            ++at;
            continue;
        }
        if (out.isNull())
            out.reserve(bytes.size());
        out.append(copied, at - copied);
        at += tag.size();
        copied = at;
    }
    if (out.isNull())
        return bytes;
    out.append(copied, end - copied);
    return out;
}

bool callerGone(const QPointer<QObject> &context, bool hasContext)
{
    return hasContext && context.isNull();
}

} // namespace

TarnServicesAPI::TarnServicesAPI(QObject *parent)
    : TarnServicesAPI(nullptr, parent)
{
}

TarnServicesAPI::TarnServicesAPI(QNetworkAccessManager *networkAccessManager, QObject *parent)
    : Behaviour(parent)
    , m_nam(networkAccessManager ? networkAccessManager : new QNetworkAccessManager(this))
{
    instance.add(this);
    // Keep-alive connections are reused between requests; redirects are not followed, the
    // servlet never sends one and following it could leave https.
    m_nam->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

TarnServicesAPI::~TarnServicesAPI()
{
    instance.remove(this);
}

QString TarnServicesAPI::cleanReply(const QByteArray &body)
{
    // The tags are removed from the bytes, before decoding: in UTF-8 they can only stand for
    // themselves, and a reply with a photo is decoded and copied once instead of three times.
    return nonNull(QString::fromUtf8(
                       withoutTag(withoutTag(body, ReplyWords::kHtmlOpen), ReplyWords::kHtmlClose))
                       .trimmed());
}

QUrl TarnServicesAPI::buildUrl(const QString &endpoint, const QString &query)
{
    QString full = endpoint + query;
    full.replace(u' ', u"%20"_s);
    full.replace(u'#', u"%23"_s);
    // The query is already percent-encoded value by value; fromEncoded keeps it as written.
    return QUrl::fromEncoded(full.toUtf8(), QUrl::StrictMode);
}

// Everything one attempt owns, a child of its reply: destroying the transport (and with it the
// network manager and every reply in flight) frees it too.
class TarnServicesAPI::RequestState : public QObject
{
public:
    using QObject::QObject;
    OneShotBody *body = nullptr;
    QByteArray buffer;
    bool overLimit = false;
    bool sent = false; // the whole request was written (Qt knows this for a non-empty body)
    bool coldStart = false; // no connection to the server could be open when it started
    bool encrypted = false; // a TLS handshake completed for it
};

bool TarnServicesAPI::neverReachedServer(QNetworkReply *reply, const RequestState &state, bool tls)
{
    // Only a request that certainly did not reach a server may go out again: the server may
    // already have acted on one that did (an enrolment, a payment), whatever became of the reply.
    if (state.sent || state.body->resendRefused() || !state.buffer.isEmpty())
        return false;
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
    case QNetworkReply::UnknownNetworkError: // network unreachable, no route
        return true;
    case QNetworkReply::OperationCanceledError: // the transfer time-out
    case QNetworkReply::TimeoutError:
        // A time-out while connecting. Qt does not show when a GET went out, but over TLS a
        // new connection reports its handshake to the request it carries first, and the
        // request follows it at once; with no connection open when the request started, no
        // handshake means it never went out. Over plain HTTP (loopback only) nothing shows it,
        // so such a time-out is never taken for one.
        return tls && state.coldStart && !state.encrypted;
    default:
        return false;
    }
}

void TarnServicesAPI::watchSize(QNetworkReply *reply, RequestState *state)
{
    // Read as the data arrives so the limit bounds memory, not just the final size.
    const qint64 limit = AppConfig::current().replyLimitBytes;
    connect(reply, &QNetworkReply::readyRead, state, [reply, state, limit] {
        state->buffer.append(reply->readAll());
        if (state->buffer.size() > limit) {
            qCWarning(lcCore) << "reply larger than" << limit << "bytes, aborted";
            state->buffer = QByteArray();
            state->overLimit = true;
            reply->abort();
        }
    });
}

void TarnServicesAPI::startAttempt(const Attempt &attempt)
{
    QNetworkRequest request(attempt.url);
    request.setTransferTimeout(AppConfig::current().transferTimeoutMs);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    // The body is handed to Qt as it is, never copied into a buffer Qt could rewind.
    request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
    // Idle connections are dropped before the server's own idle limit (30 s) closes them, so a
    // request seldom meets a connection the server is closing at that moment.
    request.setAttribute(QNetworkRequest::ConnectionCacheExpiryTimeoutSecondsAttribute,
                         kIdleConnectionSeconds);
    request.setHeader(QNetworkRequest::ContentLengthHeader, attempt.data.size());
    if (attempt.post)
        request.setHeader(QNetworkRequest::ContentTypeHeader, attempt.contentType);

    Q_EMIT attemptStarted(attempt.url, attempt.post);
    qCDebug(lcCore).noquote() << (attempt.post ? "POST" : "GET")
                              << DebugLog::redact(attempt.url.toString(QUrl::FullyEncoded));
    auto *body = new OneShotBody(attempt.data);
    // A custom verb even for GET: Qt resends idempotent methods on its own after an early close.
    QNetworkReply *reply = m_nam->sendCustomRequest(request, attempt.post ? "POST" : "GET", body);
    auto *state = new RequestState(reply);
    body->setParent(state);
    state->body = body;
    connect(reply, &QNetworkReply::requestSent, state, [state] { state->sent = true; });
    state->coldStart = !m_connectionUsed.isValid()
        || m_connectionUsed.hasExpired(qint64(kIdleConnectionSeconds) * 1000);
    connect(reply, &QNetworkReply::encrypted, state, [this, state] {
        state->encrypted = true;
        m_connectionUsed.start();
    });
    watchSize(reply, state);
    connect(reply, &QNetworkReply::finished, this,
            [this, reply, state, attempt] { finish(reply, state, attempt); });
}

void TarnServicesAPI::finish(QNetworkReply *reply, RequestState *state, const Attempt &attempt)
{
    reply->deleteLater();
    // An aborted reply (time-out, over the limit) is closed and has nothing left to read.
    if (!state->overLimit && reply->isOpen())
        state->buffer.append(reply->readAll());
    const bool tls = attempt.url.scheme() == u"https"_s;
    if (!attempt.post && neverReachedServer(reply, *state, tls)) {
        qCInfo(lcCore) << "could not connect:" << reply->error();
        --retryCount;
        if (retryCount >= 1) {
            startAttempt(attempt);
            return;
        }
        deliver(attempt, QString());
        return;
    }
    if (!reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) {
        // No reply at all: dropped, timed out, refused to a POST, or sent again by Qt's HTTP
        // layer and stopped. Null, so the handlers can say that the server was not reached.
        qCInfo(lcCore) << "no reply:" << reply->error();
        deliver(attempt, QString());
        return;
    }
    m_connectionUsed.start();
    const QString text = cleanReply(state->buffer);
    state->buffer = QByteArray();
    if (text.contains(QLatin1String(ReplyWords::kNotAuthenticated))
        || (attempt.post && text.contains(QLatin1String(ReplyWords::kUserIdNotFound)))) {
        runSessionExpired();
        return;
    }
    deliver(attempt, text);
}

void TarnServicesAPI::deliver(const Attempt &attempt, const QString &text)
{
    if (!attempt.cb || callerGone(attempt.context, attempt.hasContext))
        return;
    // The reply's line in the log names its action.
    const QString query = attempt.url.query(QUrl::FullyDecoded);
    const qsizetype at = query.indexOf(u"ACTION="_s);
    const QString action = at < 0 ? QString() : query.mid(at + 7).section(u'&', 0, 0);
    ServerReply::ActionScope scope(action);
    attempt.cb(text);
}

void TarnServicesAPI::deliverLater(GetResponse cb, QString text, QObject *context)
{
    // Callers may still be setting up after Get() returns (showing the busy sign, say), so a
    // callback never runs inside the call.
    if (!cb)
        return;
    QPointer<QObject> guard(context);
    const bool hasContext = context != nullptr;
    QMetaObject::invokeMethod(
        this,
        [cb = std::move(cb), text = std::move(text), guard, hasContext] {
            if (!callerGone(guard, hasContext))
                cb(text);
        },
        Qt::QueuedConnection);
}

void TarnServicesAPI::Get(const QString &querystring, GetResponse callbackResponse,
                          QObject *context)
{
    retryCount = kAttempts;
    QString query = querystring;
    query.replace(u' ', u"%20"_s);
    const QString error = AppConfig::checkEndpoint(TarnServicesMobileAPI::urlFirstServer);
    if (!error.isEmpty()) {
        qCWarning(lcCore).noquote() << error;
        deliverLater(std::move(callbackResponse), QString(), context);
        return;
    }
    Attempt attempt;
    attempt.url = buildUrl(TarnServicesMobileAPI::urlFirstServer, query);
    attempt.cb = std::move(callbackResponse);
    attempt.context = context;
    attempt.hasContext = context != nullptr;
    startAttempt(attempt);
}

void TarnServicesAPI::Post(const QString &queryString, const QByteArray &data,
                           const QString &contentType, GetResponse callbackResponse,
                           QObject *context)
{
    const QString error = AppConfig::checkEndpoint(TarnServicesMobileAPI::urlFirstServer);
    if (!error.isEmpty()) {
        qCWarning(lcCore).noquote() << error;
        deliverLater(std::move(callbackResponse), QString(), context);
        return;
    }
    Attempt attempt;
    attempt.url = buildUrl(TarnServicesMobileAPI::urlFirstServer, queryString);
    attempt.post = true;
    attempt.data = data;
    attempt.contentType = contentType;
    attempt.cb = std::move(callbackResponse);
    attempt.context = context;
    attempt.hasContext = context != nullptr;
    startAttempt(attempt);
}

void TarnServicesAPI::runSessionExpired()
{
    qCInfo(lcCore) << "session expired";
    Q_EMIT sessionExpired();
    if (ServiceNotices::sessionExpired)
        ServiceNotices::sessionExpired();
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
