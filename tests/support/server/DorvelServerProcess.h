// SPDX-License-Identifier: MIT
#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// Runs the real dorvel-server for a test: `--listen 127.0.0.1:0 --db <file>` plus the extra
// arguments, the port read from its one stdout line. Stopped (SIGTERM) when destroyed.
class DorvelServerProcess
{
public:
    // `dbPath` empty: a fresh database in a temporary folder owned by this object.
    explicit DorvelServerProcess(QStringList extraArgs = {}, QString dbPath = {});
    ~DorvelServerProcess();
    DorvelServerProcess(const DorvelServerProcess &) = delete;
    DorvelServerProcess &operator=(const DorvelServerProcess &) = delete;

    // Starts the server and waits (bounded) for its listening line; false with errorString()
    // set when it exits or stays silent. Starting again after stop()/kill9() reuses the database.
    bool start(int timeoutMs = 30000);
    // SIGTERM and wait; returns the exit code, or -1 when it had to be killed.
    int stop(int timeoutMs = 30000);
    // SIGKILL and wait: the crash case.
    void kill9();

    bool isRunning() const;
    quint16 port() const { return m_port; }
    QString baseUrl() const;
    QString dbPath() const { return m_dbPath; }
    QString errorString() const { return m_error; }
    qint64 pid() const;
    // A scratch folder that lives as long as this object (for access logs, outboxes).
    QString tempPath(const QString &fileName) const;

    static QString binaryPath();

private:
    std::unique_ptr<QTemporaryDir> m_dir;
    QStringList m_extraArgs;
    QString m_dbPath;
    std::unique_ptr<QProcess> m_process;
    quint16 m_port = 0;
    QString m_error;
};
