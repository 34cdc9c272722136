// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdio>
#include <mutex>

// One line per request: time, action, session kind, status, duration. The query string is never
// written, since it carries passwords, codes and session identifiers.
class AccessLog
{
public:
    AccessLog() = default;
    ~AccessLog();
    bool open(const QString &path, QString *error);
    bool isOpen() const { return m_file != nullptr; }
    void write(const QByteArray &action, const char *sessionKind, const QByteArray &status,
               qint64 micros);

private:
    std::mutex m_mutex;
    std::FILE *m_file = nullptr;
};
