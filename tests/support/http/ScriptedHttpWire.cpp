// SPDX-License-Identifier: MIT
#include "ScriptedHttpWire.h"

namespace ScriptedHttpWire {
namespace {

QByteArray reasonPhrase(int status)
{
    static const QList<std::pair<int, const char *>> phrases = {
        {200, "OK"},
        {204, "No Content"},
        {301, "Moved Permanently"},
        {302, "Found"},
        {400, "Bad Request"},
        {401, "Unauthorized"},
        {403, "Forbidden"},
        {404, "Not Found"},
        {413, "Content Too Large"},
        {431, "Request Header Fields Too Large"},
        {500, "Internal Server Error"},
        {501, "Not Implemented"},
        {502, "Bad Gateway"},
        {503, "Service Unavailable"},
        {505, "HTTP Version Not Supported"},
    };
    for (const auto &[code, phrase] : phrases) {
        if (code == status)
            return phrase;
    }
    return "Status";
}

bool hasToken(const QByteArray &value, QByteArrayView token)
{
    for (const QByteArray &part : value.split(',')) {
        if (part.trimmed().compare(token, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

HeadResult failed(int status, const char *error)
{
    HeadResult result;
    result.errorStatus = status;
    result.error = error;
    return result;
}

QByteArray statusLine(int status)
{
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reasonPhrase(status) + "\r\n";
}

} // namespace

HeadResult parseRequestHead(const QByteArray &head, ScriptedHttpRequest &request)
{
    QList<QByteArray> lines = head.split('\n');
    for (QByteArray &line : lines) {
        if (line.endsWith('\r'))
            line.chop(1);
    }
    const QList<QByteArray> parts = lines.first().split(' ');
    if (parts.size() != 3 || parts[0].isEmpty() || parts[1].isEmpty())
        return failed(400, "malformed request line");
    if (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0")
        return failed(505, "unsupported HTTP version");
    request.method = parts[0];
    request.target = parts[1];
    request.version = parts[2];

    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray &line = lines[i];
        const qsizetype colon = line.indexOf(':');
        const QByteArray name = line.left(colon);
        if (colon <= 0 || name.contains(' ') || name.contains('\t'))
            return failed(400, "malformed header line");
        request.headers.append({name, line.mid(colon + 1).trimmed()});
    }

    HeadResult result;
    if (request.hasHeader("Transfer-Encoding"))
        return failed(501, "chunked request bodies are not supported");
    if (request.hasHeader("Content-Length")) {
        bool ok = false;
        result.bodyLength = request.header("Content-Length").toLongLong(&ok);
        if (!ok || result.bodyLength < 0)
            return failed(400, "bad Content-Length");
        if (result.bodyLength > kMaxBody)
            return failed(413, "request body too large");
    }
    const QByteArray connection = request.header("Connection");
    result.keepAlive = request.version == "HTTP/1.1" ? !hasToken(connection, "close")
                                                     : hasToken(connection, "keep-alive");
    return result;
}

QByteArray replyHead(const ScriptedHttpReply &reply, bool &keepAlive)
{
    using B = ScriptedHttpReply::Behaviour;
    bool hasLength = false;
    bool hasType = false;
    QByteArray head = statusLine(reply.status);
    for (const auto &[name, value] : reply.headers) {
        hasLength |= name.compare("Content-Length", Qt::CaseInsensitive) == 0;
        hasType |= name.compare("Content-Type", Qt::CaseInsensitive) == 0;
        if (name.compare("Connection", Qt::CaseInsensitive) == 0 && hasToken(value, "close"))
            keepAlive = false;
        head += name + ": " + value + "\r\n";
    }
    if (!hasType)
        head += "Content-Type: text/plain; charset=utf-8\r\n";
    if (reply.behaviour == B::Flood)
        keepAlive = false; // the body ends only when the connection does
    else if (!hasLength)
        head += "Content-Length: "
            + QByteArray::number(reply.behaviour == B::Huge ? reply.hugeSize : reply.body.size())
            + "\r\n";
    if (!keepAlive)
        head += "Connection: close\r\n";
    return head + "\r\n";
}

QByteArray errorReply(int status, const QByteArray &message)
{
    return statusLine(status) + "Content-Type: text/plain\r\nContent-Length: "
        + QByteArray::number(message.size()) + "\r\nConnection: close\r\n\r\n" + message;
}

QByteArray patternChunk(const QByteArray &pattern, qint64 chunkSize)
{
    const QByteArray unit = pattern.isEmpty() ? QByteArray("x") : pattern;
    return unit.repeated(qMax<qint64>(1, chunkSize / unit.size()));
}

} // namespace ScriptedHttpWire
