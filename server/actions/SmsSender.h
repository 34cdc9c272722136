// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <cstdio>
#include <mutex>

// Where confirmation codes go out. A real deployment plugs in its SMS gateway here.
class SmsSender
{
public:
    virtual ~SmsSender() = default;
    // Called from any server thread; false when the message could not be handed on.
    virtual bool send(const QString &phoneNumber, const QString &code) = 0;
};

// The operator's outbox: one line "NUMBER CODE" per message appended to a file, so a demo can
// be completed without a gateway. The file holds codes in clear by design: it stands for the
// recipient's phone, and the operator names it.
class FileSmsSender : public SmsSender
{
public:
    ~FileSmsSender() override;
    bool open(const QString &path, QString *error);
    bool send(const QString &phoneNumber, const QString &code) override;

private:
    std::mutex m_mutex;
    std::FILE *m_file = nullptr;
};
