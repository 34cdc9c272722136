// SPDX-License-Identifier: MIT
#include "ServerReply.h"

#include "DebugLog.h"
#include "QueryStringParser.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QStringList>

using namespace Qt::StringLiterals;

namespace ServerReply {

namespace {

QString &currentAction()
{
    static QString action;
    return action;
}

// How many items of a list or array the debug log shows.
constexpr int kShownItems = 3;
constexpr int kShownChars = 80;

// Reply keys and record members (compared in lower case) that carry a person's data.
bool isPersonalKey(const QString &key)
{
    static const QSet<QString> keys
        = {u"cpf_numero"_s,    u"dt_nascto"_s,    u"nome"_s,     u"e_mail"_s,     u"n_celular"_s,
           u"phone_number"_s,  u"nome_atleta"_s,  u"senha"_s,    u"ent_senha"_s,  u"numerocpf"_s,
           u"dtnascto"_s,      u"nomecompleto"_s, u"email"_s,    u"fonenumber"_s, u"telefone"_s,
           u"cpfcnpjnumero"_s, u"photo"_s,        u"photodoc"_s, u"foto"_s};
    return keys.contains(key.toLower());
}

QString masked(qsizetype size)
{
    return u"*** (%1 chars)"_s.arg(size);
}

// Long arrays of numbers (a photo's bytes) cut to their first items before the JSON is read:
// reading 200 KB of numbers only to drop them would cost more than all the rest.
QString shortenNumberArrays(const QString &json)
{
    QString out;
    out.reserve(qMin<qsizetype>(json.size(), 4096));
    bool inString = false;
    for (qsizetype i = 0; i < json.size(); ++i) {
        const QChar c = json[i];
        if (inString) {
            out += c;
            if (c == u'\\' && i + 1 < json.size())
                out += json[++i];
            else if (c == u'"')
                inString = false;
            continue;
        }
        if (c == u'"')
            inString = true;
        if (c != u'[') {
            out += c;
            continue;
        }
        qsizetype end = i + 1;
        qsizetype items = 0;
        qsizetype cut = -1; // where the shown items end
        bool numbers = true;
        for (; end < json.size() && json[end] != u']'; ++end) {
            const QChar d = json[end];
            if (d == u',') {
                if (++items == kShownItems)
                    cut = end;
            } else if (!d.isDigit() && !QStringView(u".-+eE \t\r\n").contains(d)) {
                numbers = false;
                break;
            }
        }
        if (!numbers || end >= json.size() || cut < 0) {
            out += c;
            continue;
        }
        // items counts commas: one fewer than the elements.
        out += QStringView(json).mid(i, cut - i + 1)
            + u"\"... %1 more\"]"_s.arg(items + 1 - kShownItems);
        i = end;
    }
    return out;
}

// The number of elements an array held before shortenNumberArrays cut it.
qsizetype originalSize(const QJsonArray &array)
{
    if (!array.isEmpty() && array.last().isString()) {
        const QString last = array.last().toString();
        bool ok = false;
        const qsizetype more = last.startsWith(u"... "_s) && last.endsWith(u" more"_s)
            ? last.mid(4, last.size() - 9).toLongLong(&ok)
            : 0;
        if (ok)
            return array.size() - 1 + more;
    }
    return array.size();
}

QJsonValue maskJson(const QJsonValue &value)
{
    if (value.isObject()) {
        QJsonObject out;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it) {
            if (isPersonalKey(it.key())) {
                const QJsonValue v = it.value();
                out.insert(it.key(),
                           v.isArray() ? u"*** (%1 items)"_s.arg(originalSize(v.toArray()))
                                       : masked(v.toString().size()));
            } else {
                out.insert(it.key(), maskJson(it.value()));
            }
        }
        return out;
    }
    if (value.isArray()) {
        const QJsonArray array = value.toArray();
        const qsizetype size = originalSize(array);
        QJsonArray out;
        for (qsizetype i = 0; i < array.size() && i < kShownItems; ++i)
            out.append(maskJson(array.at(i)));
        if (size > kShownItems)
            out.append(u"... %1 more"_s.arg(size - kShownItems));
        return out;
    }
    return value;
}

// A "*"-terminated list: its rows' first field (the registration number or id) is kept, the
// rest may name a person.
QString maskList(const QString &value)
{
    const QStringList rows = value.split(u'*');
    QStringList shown;
    const qsizetype count = rows.size() - 1;
    for (qsizetype i = 0; i < count && i < kShownItems; ++i) {
        const qsizetype dash = rows[i].indexOf(u'-');
        shown << (dash < 0 ? rows[i] : rows[i].left(dash) + u"-***"_s);
    }
    QString out = shown.join(u'*') + u'*';
    if (count > kShownItems)
        out += u" ... %1 more"_s.arg(count - kShownItems);
    return out;
}

QString valueForLog(const QString &key, const QString &value)
{
    if (isPersonalKey(key))
        return masked(value.size());
    if (value.startsWith(u'{') || value.startsWith(u'[')) {
        const QJsonDocument doc = QJsonDocument::fromJson(shortenNumberArrays(value).toUtf8());
        if (doc.isObject())
            return QString::fromUtf8(
                QJsonDocument(maskJson(doc.object()).toObject()).toJson(QJsonDocument::Compact));
        if (doc.isArray())
            return QString::fromUtf8(
                QJsonDocument(maskJson(doc.array()).toArray()).toJson(QJsonDocument::Compact));
        return masked(value.size());
    }
    if (value.endsWith(u'*'))
        return maskList(value);
    if (value.size() > kShownChars)
        return value.left(kShownChars) + u"... (%1 chars)"_s.arg(value.size());
    return value;
}

} // namespace

QString noReplyError()
{
    return u"o servidor não pôde ser alcançado.\nPor favor verifique sua conexão"_s;
}

QString noReplyMessage()
{
    return u"Não foi possível alcançar o servidor.\nPor favor verifique sua conexão e tente novamente."_s;
}

QString forDebugLog(const QString &response)
{
    QStringList pairs;
    for (const QString &piece : response.split(u'&')) {
        const qsizetype eq = piece.indexOf(u'=');
        if (eq < 0) {
            pairs << (piece.size() > kShownChars ? masked(piece.size()) : piece);
            continue;
        }
        const QString key = piece.left(eq);
        pairs << key + u'=' + valueForLog(key, piece.mid(eq + 1));
    }
    return DebugLog::redact(pairs.join(u'&'));
}

bool read(const QLoggingCategory &category, const QString &response)
{
    const QString &action = currentAction();
    if (response.isNull()) {
        qCInfo(category).noquote() << u"Response: "_s + action + u" no reply"_s;
        // The texts hold no "&" or "=", so they read back whole.
        QueryStringParser::Init(u"ERROR="_s + noReplyError() + u"&MSG_ERROR="_s + noReplyMessage());
        return false;
    }
    QueryStringParser::Init(response);
    const QString status = QueryStringParser::GetString(u"STATUS"_s);
    qCInfo(category).noquote() << u"Response: "_s + action + u" STATUS="_s + status + u" ("_s
            + QString::number(response.size()) + u" chars)"_s;
    if (category.isDebugEnabled())
        qCDebug(category).noquote() << u"Response: "_s + forDebugLog(response);
    return status.contains(u"SUCCESS"_s);
}

ActionScope::ActionScope(const QString &action)
    : m_previous(std::exchange(currentAction(), action))
{
}

ActionScope::~ActionScope()
{
    currentAction() = std::move(m_previous);
}

} // namespace ServerReply
