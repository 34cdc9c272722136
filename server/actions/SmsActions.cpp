// SPDX-License-Identifier: MIT
#include "SmsActions.h"

#include "ActionHelpers.h"
#include "PasswordHash.h"
#include "SmsSender.h"
#include "Storage.h"

#include <sodium.h>

using namespace Qt::StringLiterals;

namespace SmsActions {
namespace {

constexpr qint64 kLifetimeMs = qint64 {10} * 60 * 1000;
constexpr qint64 kResendAfterMs = qint64 {30} * 1000;
constexpr int kMaxAttempts = 5;

// A Brazilian number as area code and subscriber (10 or 11 digits), whether it was written with
// the country code 55 or the trunk prefix 0 or neither, so that every spelling of one number
// shares its code and its limits.
std::optional<QString> phoneDigits(const QString &phone)
{
    QString digits;
    for (QChar c : phone)
        if (c.isDigit() && c.unicode() < 0x80)
            digits += c;
    if ((digits.size() == 12 || digits.size() == 13) && digits.startsWith(u"55"_s))
        digits = digits.mid(2);
    else if ((digits.size() == 11 || digits.size() == 12) && digits.startsWith(u'0'))
        digits = digits.mid(1);
    if (digits.size() < 10 || digits.size() > 11 || digits.startsWith(u'0'))
        return std::nullopt;
    return digits;
}

// The stored form of a number: a keyed hash, like every other identifier the server keeps.
QString storedKey(const ActionContext &ctx, const QString &digits)
{
    return ctx.services.hashOf ? ctx.services.hashOf(u"sms-number:"_s + digits) : digits;
}

QByteArray badNumber()
{
    return ReplyBuilder::fail(u"Número de telefone inválido"_s);
}

} // namespace

QByteArray smsRequest(ActionContext &ctx)
{
    // Each code is a paid message to someone's phone: only a member who has logged in may ask.
    if (ctx.session->principal == Principal::None)
        return ReplyBuilder::fail(
            u"É preciso entrar no sistema antes de pedir um código por SMS"_s);
    const QString phone = ctx.param(u"PHONE_NUMBER");
    const auto number = phoneDigits(phone);
    if (!number)
        return badNumber();
    if (!ctx.services.sms)
        return ReplyBuilder::fail(u"O envio de SMS não está disponível neste servidor"_s);
    Storage &storage = ctx.services.storage;
    const qint64 now = ctx.nowMs();
    const QString key = storedKey(ctx, *number);
    if (const auto pending = storage.smsCode(key);
        pending && now - pending->createdMs < kResendAfterMs)
        return ReplyBuilder::fail(u"Aguarde alguns segundos antes de pedir outro código"_s);
    if (!AbuseLimits::takeSms(ctx.services.limits, ctx.sessionId, ctx.request.peer, *number, now))
        return ReplyBuilder::fail(u"Limite de pedidos de SMS atingido; tente mais tarde"_s);

    const QString code = u"%1"_s.arg(randombytes_uniform(1'000'000), 6, 10, QLatin1Char('0'));
    const QString hash = PasswordHash::hash(code);
    if (hash.isEmpty() || !storage.saveSmsCode({key, hash, now, now + kLifetimeMs, 0}))
        return ReplyBuilder::fail(u"Erro ao gravar no banco de dados"_s);
    if (!ctx.services.sms->send(u"+55"_s + *number, code)) {
        storage.deleteSmsCode(key);
        return ReplyBuilder::fail(u"Não foi possível enviar o SMS"_s);
    }
    // CODE must not be the confirmation code: whoever asked would then hold it without the
    // phone. It is a reference for this request, which the app only passes on.
    unsigned char raw[8];
    randombytes_buf(raw, sizeof raw);
    const QString reference
        = QString::fromLatin1(QByteArray(reinterpret_cast<const char *>(raw), sizeof raw).toHex());
    return ReplyBuilder().addSafe("STATUS", "SUCCESS").add("CODE", reference).text();
}

QByteArray smsConfirmation(ActionContext &ctx)
{
    const auto number = phoneDigits(ctx.param(u"PHONE_NUMBER"));
    if (!number)
        return badNumber();
    const QString key = storedKey(ctx, *number);
    Storage &storage = ctx.services.storage;
    const auto pending = storage.smsCode(key);
    const qint64 now = ctx.nowMs();
    if (!pending || now > pending->expiresMs)
        return ReplyBuilder::fail(u"Nenhum código pendente para este número"_s);
    if (!storage.takeSmsAttempt(key, kMaxAttempts)) {
        storage.deleteSmsCode(key);
        return ReplyBuilder::fail(u"Tentativas esgotadas; peça um novo código"_s);
    }
    if (!PasswordHash::verify(pending->codeHash, ctx.param(u"CONFIRMATION_CODE").trimmed()))
        return ReplyBuilder::fail(u"Código incorreto"_s);
    storage.deleteSmsCode(key);
    return ReplyBuilder::success();
}

} // namespace SmsActions
