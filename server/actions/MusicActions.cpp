// SPDX-License-Identifier: MIT
#include "MusicActions.h"

#include "ActionHelpers.h"
#include "LoginLimits.h"
#include "PasswordHash.h"
#include "Storage.h"
#include "WireText.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <variant>

using namespace Qt::StringLiterals;

namespace MusicActions {
namespace {

using namespace ActionHelpers;

constexpr qsizetype kMaxNameLength = 100;
constexpr qsizetype kMaxSongs = 50'000;
// The app asks once per frame until an answer arrives, so several questions can be in flight
// for one song; within this window they all get that song instead of skipping ahead.
constexpr qint64 kRepeatWindowMs = 1500;

QByteArray notFound()
{
    return ReplyBuilder::fail(u"Nome, login ou senha não conferem"_s);
}

// The event named by ENT_NAME whose owner logs in with ENT_LOGIN and ENT_SENHA; a refusal
// while the login limits hold that login or this client back.
std::variant<MusicEvent, QByteArray> eventByCredentials(ActionContext &ctx)
{
    Storage &storage = ctx.services.storage;
    const QString name = ctx.param(u"ENT_NAME");
    const QString login = ctx.param(u"ENT_LOGIN");
    const QString senha = ctx.param(u"ENT_SENHA");
    LoginLimits::Attempt attempt(ctx, u"TIPO_ATLETA"_s, login);
    attempt.addLoginText(u"TIPO_ACADEMIA"_s, login);
    if (auto wait = attempt.refusal())
        return *wait;
    const auto athlete = storage.athleteForLogin(login);
    const auto academy = storage.academyForLogin(login);
    if (athlete)
        attempt.addAccount(Principal::Athlete, athlete->row.id);
    if (academy)
        attempt.addAccount(Principal::Academy, academy->row.id);
    if (auto wait = attempt.refusal())
        return *wait;
    bool passwordRight = false;
    std::optional<MusicEvent> found;
    if (athlete && PasswordHash::verify(athlete->passwordHash, senha)) {
        passwordRight = true;
        found = storage.musicEventByName(name, int(Principal::Athlete), athlete->row.id);
    }
    if (!found && academy && PasswordHash::verify(academy->passwordHash, senha)) {
        passwordRight = true;
        found = storage.musicEventByName(name, int(Principal::Academy), academy->row.id);
    }
    if (!athlete && !academy)
        PasswordHash::spendLikeAVerify(senha);
    if (passwordRight)
        attempt.succeeded();
    else
        attempt.failed();
    if (found)
        return *found;
    return notFound();
}

void bind(ActionContext &ctx, qint64 eventId)
{
    ctx.services.sessions.update(ctx.sessionId, [&](SessionInfo &s) { s.musicEventId = eventId; });
}

// The event this session created or found; a deleted one unbinds it.
std::optional<MusicEvent> boundEvent(ActionContext &ctx)
{
    if (!ctx.session->musicEventId)
        return std::nullopt;
    auto e = ctx.services.storage.musicEvent(ctx.session->musicEventId);
    if (!e)
        bind(ctx, 0);
    return e;
}

QByteArray noEvent()
{
    return ReplyBuilder::fail(u"Nenhum evento criado ou encontrado nesta sessão"_s);
}

ReplyBuilder &addCounts(ReplyBuilder &b, QPair<int, int> counts)
{
    return b.add("TOTAL_MUSICAS", QString::number(counts.first))
        .add("TOTAL_MUSICAS_HABILITADAS", QString::number(counts.second));
}

} // namespace

QByteArray setEstabelecimentoMobile(ActionContext &ctx)
{
    const SessionInfo &s = *ctx.session;
    if (s.principal == Principal::None)
        return ReplyBuilder::fail(u"é preciso entrar no sistema antes de criar um evento"_s);
    const QString name = ctx.param(u"ENT_NAME").trimmed();
    if (name.isEmpty())
        return ReplyBuilder::fail(u"o nome do evento está vazio"_s);
    if (name.size() > kMaxNameLength)
        return ReplyBuilder::fail(u"o nome do evento é longo demais"_s);
    Storage &storage = ctx.services.storage;
    const qint64 id = storage.createMusicEvent({0, name, int(s.principal), s.principalId});
    if (!id) {
        if (storage.musicEventByName(name, int(s.principal), s.principalId))
            return ReplyBuilder::fail(u"você já tem um evento com esse nome"_s);
        return ReplyBuilder::fail(u"erro ao gravar no banco de dados"_s);
    }
    bind(ctx, id);
    return ReplyBuilder().addSafe("STATUS", "SUCCESS").add("ENT_ID", QString::number(id)).text();
}

QByteArray setMusicaList(ActionContext &ctx)
{
    if (!ctx.request.isPost)
        return ReplyBuilder::fail(u"A lista vai no corpo de um POST"_s);
    const auto event = boundEvent(ctx);
    if (!event)
        return noEvent();
    if (!sizeMatches(ctx))
        return ReplyBuilder::fail(u"READ_ERROR"_s);
    QJsonParseError err;
    const QJsonDocument doc = QJsonDocument::fromJson(ctx.request.body, &err);
    if (err.error != QJsonParseError::NoError || !doc.isArray())
        return ReplyBuilder::fail(u"Lista de músicas inválida"_s);
    const QJsonArray array = doc.array();
    if (array.size() > kMaxSongs)
        return ReplyBuilder::fail(u"Lista de músicas grande demais"_s);
    QList<Song> songs;
    songs.reserve(array.size());
    for (const auto &v : array) {
        const QJsonValue path = v.toObject().value(u"path"_s);
        if (!path.isString() || path.toString().isEmpty())
            return ReplyBuilder::fail(u"Lista de músicas inválida"_s);
        Song song {path.toString(), v.toObject().value(u"nome"_s).toString(), true};
        // A path that a reply value cannot carry unchanged would reach the device altered and
        // fail to load there: it is kept, but not played.
        song.enabled = WireText::plain(song.path) == song.path;
        songs.append(song);
    }
    Storage &storage = ctx.services.storage;
    if (!storage.replaceSongs(event->id, songs))
        return ReplyBuilder::fail(u"Erro ao gravar no banco de dados"_s);
    ReplyBuilder b;
    b.addSafe("STATUS", "SUCCESS");
    return addCounts(b, storage.songCounts(event->id)).text();
}

QByteArray getEstabelecimentoMobile(ActionContext &ctx)
{
    const auto found = eventByCredentials(ctx);
    if (const auto *refusal = std::get_if<QByteArray>(&found))
        return *refusal;
    const auto *event = &std::get<MusicEvent>(found);
    bind(ctx, event->id);
    ReplyBuilder b;
    b.addSafe("STATUS", "SUCCESS").add("ENT_ID", QString::number(event->id));
    return addCounts(b, ctx.services.storage.songCounts(event->id)).text();
}

QByteArray delEstabelecimentoMobile(ActionContext &ctx)
{
    const auto found = eventByCredentials(ctx);
    if (const auto *refusal = std::get_if<QByteArray>(&found))
        return *refusal;
    const auto *event = &std::get<MusicEvent>(found);
    if (!ctx.services.storage.deleteMusicEvent(event->id))
        return ReplyBuilder::fail(u"Erro ao apagar o evento"_s);
    if (ctx.session->musicEventId == event->id)
        bind(ctx, 0);
    return ReplyBuilder::success();
}

QByteArray getWhatToDo(ActionContext &ctx)
{
    const auto event = boundEvent(ctx);
    if (!event)
        return noEvent();
    const auto next = ctx.services.storage.nextSong(event->id, ctx.nowMs(), kRepeatWindowMs);
    if (!next)
        return ReplyBuilder().addSafe("STATUS", "SUCCESS").addSafe("DO_IT", "WAIT").text();
    return ReplyBuilder()
        .addSafe("STATUS", "SUCCESS")
        .addSafe("DO_IT", "PLAY")
        .add("DO_IT_ID", QString::number(next->first + 1))
        .add("MUSICA", next->second.path)
        .text();
}

QByteArray setToDoIt(ActionContext &ctx)
{
    const auto event = boundEvent(ctx);
    if (!event)
        return noEvent();
    const QString id = ctx.param(u"DO_IT_ID").trimmed();
    if (id.isEmpty() || id.size() > kMaxNameLength)
        return ReplyBuilder::fail(u"Comando inválido"_s);
    if (!ctx.services.storage.confirmCommand(event->id, id, ctx.nowMs()))
        return ReplyBuilder::fail(u"Erro ao gravar no banco de dados"_s);
    return ReplyBuilder::success();
}

} // namespace MusicActions
