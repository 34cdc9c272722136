// SPDX-License-Identifier: MIT
#include "SmsSender.h"

#include <QFile>

FileSmsSender::~FileSmsSender()
{
    if (m_file)
        std::fclose(m_file);
}

bool FileSmsSender::open(const QString &path, QString *error)
{
    m_file = std::fopen(QFile::encodeName(path).constData(), "a");
    if (!m_file) {
        *error = QStringLiteral("não foi possível abrir a caixa de saída de SMS %1").arg(path);
        return false;
    }
    return true;
}

bool FileSmsSender::send(const QString &phoneNumber, const QString &code)
{
    // The number is the caller's text: keep it on one line.
    QString number = phoneNumber;
    number.replace(u'\n', u' ').replace(u'\r', u' ');
    const QByteArray line = number.toUtf8() + ' ' + code.toUtf8() + '\n';
    std::lock_guard lock(m_mutex);
    if (!m_file)
        return false;
    const bool ok = std::fwrite(line.constData(), 1, std::size_t(line.size()), m_file)
        == std::size_t(line.size());
    return std::fflush(m_file) == 0 && ok;
}
