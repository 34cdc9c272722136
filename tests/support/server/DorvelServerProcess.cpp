// SPDX-License-Identifier: MIT
#include "DorvelServerProcess.h"

#include <QDeadlineTimer>
#include <QRegularExpression>

using namespace Qt::StringLiterals;

DorvelServerProcess::DorvelServerProcess(QStringList extraArgs, QString dbPath)
    : m_dir(std::make_unique<QTemporaryDir>())
    , m_extraArgs(std::move(extraArgs))
    , m_dbPath(std::move(dbPath))
{
    if (m_dbPath.isEmpty())
        m_dbPath = m_dir->filePath(u"dorvel.sqlite"_s);
}

DorvelServerProcess::~DorvelServerProcess()
{
    stop();
}

QString DorvelServerProcess::binaryPath()
{
    return QStringLiteral(DORVEL_SERVER_BINARY);
}

QString DorvelServerProcess::tempPath(const QString &fileName) const
{
    return m_dir->filePath(fileName);
}

bool DorvelServerProcess::start(int timeoutMs)
{
    if (isRunning())
        stop();
    m_port = 0;
    m_error.clear();
    m_process = std::make_unique<QProcess>();
    // The server's log goes to the test's own stderr, where ctest shows it on failure.
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList args {u"--listen"_s, u"127.0.0.1:0"_s, u"--db"_s, m_dbPath};
    args += m_extraArgs;
    m_process->start(binaryPath(), args);
    if (!m_process->waitForStarted(timeoutMs)) {
        m_error = u"cannot start %1: %2"_s.arg(binaryPath(), m_process->errorString());
        return false;
    }
    static const QRegularExpression line(u"^dorvel-server listening on 127\\.0\\.0\\.1:(\\d+)$"_s);
    QDeadlineTimer deadline(timeoutMs);
    QByteArray seen;
    while (!deadline.hasExpired()) {
        if (!m_process->canReadLine()
            && !m_process->waitForReadyRead(
                static_cast<int>(std::max<qint64>(1, deadline.remainingTime())))) {
            if (m_process->state() != QProcess::Running)
                break;
            continue;
        }
        if (!m_process->canReadLine())
            continue;
        seen = m_process->readLine().trimmed();
        const auto m = line.match(QString::fromUtf8(seen));
        if (m.hasMatch()) {
            m_port = static_cast<quint16>(m.captured(1).toUInt());
            return true;
        }
        m_error = u"unexpected first line: %1"_s.arg(QString::fromUtf8(seen));
        kill9();
        return false;
    }
    m_error = m_process->state() == QProcess::Running
        ? u"no listening line in time"_s
        : u"server exited with code %1"_s.arg(m_process->exitCode());
    kill9();
    return false;
}

int DorvelServerProcess::stop(int timeoutMs)
{
    if (!m_process)
        return -1;
    if (m_process->state() == QProcess::NotRunning)
        return m_process->exitStatus() == QProcess::NormalExit ? m_process->exitCode() : -1;
    m_process->terminate();
    if (m_process->waitForFinished(timeoutMs))
        return m_process->exitStatus() == QProcess::NormalExit ? m_process->exitCode() : -1;
    kill9();
    return -1;
}

void DorvelServerProcess::kill9()
{
    if (!m_process || m_process->state() == QProcess::NotRunning)
        return;
    m_process->kill();
    m_process->waitForFinished(30000);
}

bool DorvelServerProcess::isRunning() const
{
    return m_process && m_process->state() != QProcess::NotRunning;
}

qint64 DorvelServerProcess::pid() const
{
    return m_process ? m_process->processId() : 0;
}

QString DorvelServerProcess::baseUrl() const
{
    return u"http://127.0.0.1:%1/WebKeltService/ServLet"_s.arg(m_port);
}
