// SPDX-License-Identifier: MIT
#include "DebugLog.h"

#include <QMutex>
#include <QReadWriteLock>
#include <QRegularExpression>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <deque>

using namespace Qt::StringLiterals;

namespace {

// Deliberately never freed: messages can still arrive from static destructors after main().
struct LogState
{
    QReadWriteLock secretsLock;
    QStringList needles; // every registered form, longest first
    QMutex capturedLock;
    std::deque<QString> captured;
    QtMessageHandler previous = nullptr;
    std::atomic_bool installed = false;
};

LogState &state()
{
    static auto *s = new LogState;
    return *s;
}

// A literal each time, not a global: late messages may arrive after static destruction.
QString mask()
{
    return u"***"_s;
}

// Regular expressions are per thread: messages come from any thread, and a shared instance is
// only documented as reentrant.
const QRegularExpression &queryPairs()
{
    thread_local const QRegularExpression re(
        uR"re((?<![A-Za-z0-9_])(SENHA|ENT_SENHA|SESSION_ID|USER_ID|CHALLENGER|CONFIRMATION_CODE|CODE)=[^&\s]+)re"_s);
    return re;
}

const QRegularExpression &jsonPassword()
{
    thread_local const QRegularExpression re(uR"re(("senha"\s*:\s*)"(?:[^"\\]|\\.)*")re"_s,
                                             QRegularExpression::CaseInsensitiveOption);
    return re;
}

// The same member after QDebug quoted the whole text: every quote is \" and every backslash of
// the JSON is \\.
const QRegularExpression &escapedJsonPassword()
{
    thread_local const QRegularExpression re(
        uR"re((\\"senha\\"\s*:\s*)\\"(?:\\\\(?:\\\\|\\"|[^\\])|[^\\"])*\\")re"_s,
        QRegularExpression::CaseInsensitiveOption);
    return re;
}

QString debugEscaped(const QString &value)
{
    QString out = value;
    out.replace(u'\\', u"\\\\"_s);
    out.replace(u'"', u"\\\""_s);
    return out;
}

void captureLine(const QString &line)
{
    auto &s = state();
    QMutexLocker lock(&s.capturedLock);
    s.captured.push_back(line);
    while (s.captured.size() > size_t(DebugLog::kCapturedLineLimit))
        s.captured.pop_front();
}

void messageHandler(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    const QString clean = DebugLog::redact(message);
    captureLine(qFormatLogMessage(type, context, clean));
    if (auto previous = state().previous)
        previous(type, context, clean);
}

} // namespace

QString DebugLog::redact(const QString &text)
{
    QString out = text;
    {
        auto &s = state();
        QReadLocker lock(&s.secretsLock);
        for (const QString &needle : std::as_const(s.needles))
            out.replace(needle, mask());
    }
    out.replace(queryPairs(), u"\\1="_s + mask());
    out.replace(jsonPassword(), u"\\1\""_s + mask() + u'"');
    out.replace(escapedJsonPassword(), u"\\1\\\""_s + mask() + u"\\\""_s);
    return out;
}

void DebugLog::addSecret(const QString &value)
{
    if (value.size() < kMinSecretLength)
        return;
    const QString forms[]
        = {value, QString::fromLatin1(QUrl::toPercentEncoding(value)), debugEscaped(value)};
    auto &s = state();
    QWriteLocker lock(&s.secretsLock);
    for (const QString &form : forms) {
        if (!s.needles.contains(form))
            s.needles.append(form);
    }
    // Longest first, so a secret that contains another is masked whole.
    std::stable_sort(s.needles.begin(), s.needles.end(),
                     [](const QString &a, const QString &b) { return a.size() > b.size(); });
}

void DebugLog::clearSecretsForTests()
{
    auto &s = state();
    QWriteLocker lock(&s.secretsLock);
    s.needles.clear();
}

void DebugLog::install()
{
    auto &s = state();
    if (s.installed.exchange(true))
        return;
    s.previous = qInstallMessageHandler(messageHandler);
    if (s.previous == messageHandler)
        s.previous = nullptr;
}

bool DebugLog::isInstalled()
{
    return state().installed;
}

QStringList DebugLog::capturedLines()
{
    auto &s = state();
    QMutexLocker lock(&s.capturedLock);
    return QStringList(s.captured.begin(), s.captured.end());
}

void DebugLog::clearCaptured()
{
    auto &s = state();
    QMutexLocker lock(&s.capturedLock);
    s.captured.clear();
}
