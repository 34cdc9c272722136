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

// Deliberately never freed, the expressions included: messages still arrive from static and
// thread-local destructors after main() and after a thread's own storage is gone (a per-thread
// expression was used after its destruction there).
struct LogState
{
    QReadWriteLock secretsLock;
    QStringList needles; // every registered form, longest first
    QMutex capturedLock;
    std::deque<QString> captured;
    QtMessageHandler previous = nullptr;
    std::atomic_bool installed = false;

    // Shared by every thread under one lock: a QRegularExpression is only documented as
    // reentrant.
    QMutex patternsLock;
    const QRegularExpression queryPairs {
        uR"re((?<![A-Za-z0-9_])(SENHA|ENT_SENHA|SESSION_ID|USER_ID|CHALLENGER|CONFIRMATION_CODE|CODE)=[^&\s]+)re"_s};
    const QRegularExpression jsonPassword {uR"re(("senha"\s*:\s*)"(?:[^"\\]|\\.)*")re"_s,
                                           QRegularExpression::CaseInsensitiveOption};
    // The same member after QDebug quoted the whole text: every quote is \" and every
    // backslash of the JSON is \\.
    const QRegularExpression escapedJsonPassword {
        uR"re((\\"senha\\"\s*:\s*)\\"(?:\\\\(?:\\\\|\\"|[^\\])|[^\\"])*\\")re"_s,
        QRegularExpression::CaseInsensitiveOption};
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
    // Most lines hold neither a pair nor a password member: no expression runs for them.
    const bool pairs = out.contains(u'=');
    const bool member = out.contains(u"senha"_s, Qt::CaseInsensitive);
    if (!pairs && !member)
        return out;
    auto &s = state();
    QMutexLocker lock(&s.patternsLock);
    if (pairs)
        out.replace(s.queryPairs, u"\\1="_s + mask());
    if (member) {
        out.replace(s.jsonPassword, u"\\1\""_s + mask() + u'"');
        out.replace(s.escapedJsonPassword, u"\\1\\\""_s + mask() + u"\\\""_s);
    }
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
