// SPDX-License-Identifier: MIT
#include "OneShotBody.h"

#include <cstring>

OneShotBody::OneShotBody(QByteArray data, QObject *parent)
    : QIODevice(parent)
    , m_data(std::move(data))
{
    open(QIODevice::ReadOnly);
}

bool OneShotBody::reset()
{
    m_resendRefused = true;
    return false;
}

qint64 OneShotBody::readData(char *data, qint64 maxSize)
{
    const qint64 left = m_data.size() - pos();
    const qint64 n = qMin(maxSize, left);
    if (n <= 0)
        return left > 0 ? 0 : -1;
    std::memcpy(data, m_data.constData() + pos(), size_t(n));
    return n;
}

qint64 OneShotBody::writeData(const char *, qint64)
{
    return -1;
}
