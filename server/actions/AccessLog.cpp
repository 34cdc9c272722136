// SPDX-License-Identifier: MIT
#include "AccessLog.h"

#include <QDateTime>
#include <QFile>

AccessLog::~AccessLog()
{
    if (m_file)
        std::fclose(m_file);
}

bool AccessLog::open(const QString &path, QString *error)
{
    m_file = std::fopen(QFile::encodeName(path).constData(), "a");
    if (!m_file) {
        *error = QStringLiteral("não foi possível abrir o registro de acessos %1").arg(path);
        return false;
    }
    return true;
}

void AccessLog::write(const QByteArray &action, const char *sessionKind, const QByteArray &status,
                      qint64 micros)
{
    if (!m_file)
        return;
    const QByteArray line = QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs).toLatin1()
        + ' ' + action + ' ' + sessionKind + ' ' + status + ' ' + QByteArray::number(micros)
        + "us\n";
    std::lock_guard lock(m_mutex);
    std::fwrite(line.constData(), 1, static_cast<std::size_t>(line.size()), m_file);
    std::fflush(m_file);
}
