// SPDX-License-Identifier: MIT
#pragma once

#include <QByteArray>
#include <QIODevice>

// A request body that can be read only once. Qt's HTTP layer sends a request again, unasked, when
// the server closes the connection after reading it; before doing so it rewinds the body, and a
// body that refuses to rewind turns that resend into a ContentReSendError. Every request of the
// transport carries one (an empty one for a GET), so no request that went out is ever sent twice.
class OneShotBody : public QIODevice
{
public:
    explicit OneShotBody(QByteArray data, QObject *parent = nullptr);

    bool isSequential() const override { return false; }
    qint64 size() const override { return m_data.size(); }
    bool reset() override;

    // True once Qt asked to send the request again: the first send had begun.
    bool resendRefused() const { return m_resendRefused; }

protected:
    qint64 readData(char *data, qint64 maxSize) override;
    qint64 writeData(const char *data, qint64 maxSize) override;

private:
    QByteArray m_data;
    bool m_resendRefused = false;
};
