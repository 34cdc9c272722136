// SPDX-License-Identifier: MIT
#include "ScriptedHttpMessages.h"

QByteArray ScriptedHttpRequest::header(QByteArrayView name) const
{
    for (const auto &[key, value] : headers) {
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return value.isNull() ? QByteArray("") : value;
    }
    return {};
}

bool ScriptedHttpRequest::hasHeader(QByteArrayView name) const
{
    return !header(name).isNull();
}

ScriptedHttpReply ScriptedHttpReply::ok(const QByteArray &body)
{
    ScriptedHttpReply reply;
    reply.body = body;
    return reply;
}

ScriptedHttpReply ScriptedHttpReply::withStatus(int status, const QByteArray &body)
{
    ScriptedHttpReply reply;
    reply.status = status;
    reply.body = body;
    return reply;
}

ScriptedHttpReply ScriptedHttpReply::stall()
{
    ScriptedHttpReply reply;
    reply.behaviour = Behaviour::Stall;
    return reply;
}

ScriptedHttpReply ScriptedHttpReply::drop()
{
    ScriptedHttpReply reply;
    reply.behaviour = Behaviour::Drop;
    return reply;
}

ScriptedHttpReply ScriptedHttpReply::flood(qint64 chunkSize)
{
    ScriptedHttpReply reply;
    reply.behaviour = Behaviour::Flood;
    reply.chunkSize = chunkSize;
    return reply;
}

ScriptedHttpReply ScriptedHttpReply::huge(qint64 size, const QByteArray &pattern)
{
    ScriptedHttpReply reply;
    reply.behaviour = Behaviour::Huge;
    reply.hugeSize = size;
    reply.body = pattern;
    return reply;
}

ScriptedHttpReply &ScriptedHttpReply::addHeader(const QByteArray &name, const QByteArray &value)
{
    headers.append({name, value});
    return *this;
}
