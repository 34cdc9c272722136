// SPDX-License-Identifier: MIT
#include "EventActions.h"

#include "ActionHelpers.h"
#include "Storage.h"
#include "WireText.h"

#include <QDate>

using namespace Qt::StringLiterals;

namespace EventActions {
namespace {

using namespace ActionHelpers;

constexpr qsizetype kMaxFieldLength = 60;

QString shownDate(const QString &iso)
{
    const QDate d = QDate::fromString(iso, Qt::ISODate);
    return d.isValid() ? d.toString(u"dd/MM/yyyy"_s) : iso;
}

QByteArray done(const QString &message)
{
    return ReplyBuilder().addSafe("STATUS", "SUCCESS").add("MSG_USER", message).text();
}

QByteArray refereeOnly()
{
    return failMessage(u"Apenas árbitros podem registrar dados de eventos"_s);
}

// What all three desk actions check before they write: the referee, the event, the athlete and
// the modality. On success `entry` holds the existing row or a new one for the three keys.
std::optional<QByteArray> checkDesk(ActionContext &ctx, EventEntry &entry)
{
    const SessionInfo &s = *ctx.session;
    if (s.principal != Principal::Athlete || !s.referee)
        return refereeOnly();
    Storage &storage = ctx.services.storage;
    const auto eventId = idParam(ctx, u"EVENTO_ID");
    if (!eventId || *eventId == 0 || !storage.event(*eventId))
        return failMessage(u"Selecione um evento da lista"_s);
    const auto athleteId = idParam(ctx, u"ATLETA_ID");
    if (!athleteId || *athleteId == 0)
        return failMessage(u"É necessário selecionar um filiado"_s);
    if (!storage.athlete(*athleteId))
        return failMessage(u"Filiado não encontrado"_s);
    const auto refereeId = idParam(ctx, u"ARBITRO_ID");
    if (!refereeId || *refereeId != s.principalId)
        return failMessage(u"O árbitro informado não é o usuário logado"_s);
    const QString tipo = ctx.param(u"TIPO_ID").trimmed();
    if (tipo.isEmpty() || !storage.eventHasModality(*eventId, tipo))
        return failMessage(u"Modalidade não disponível neste evento"_s);
    entry = storage.eventEntry(*eventId, *athleteId, tipo)
                .value_or(EventEntry {*eventId, *athleteId, tipo, {}, {}, {}, 0, false});
    entry.arbitroId = s.principalId;
    return std::nullopt;
}

std::optional<QByteArray> checkText(const QString &value, const QString &what)
{
    if (value.trimmed().isEmpty())
        return failMessage(u"Informe %1"_s.arg(what));
    if (value.size() > kMaxFieldLength)
        return failMessage(u"Texto longo demais: %1"_s.arg(what));
    return std::nullopt;
}

QByteArray save(ActionContext &ctx, const EventEntry &e, const QString &message)
{
    if (!ctx.services.storage.saveEventEntry(e))
        return failMessage(u"Erro ao gravar no banco de dados"_s);
    return done(message);
}

} // namespace

QByteArray listaEventosData(ActionContext &ctx)
{
    if (ctx.session->principal != Principal::Athlete || !ctx.session->referee)
        return refereeOnly();
    QList<QStringList> rows;
    for (const CompetitionEvent &e : ctx.services.storage.events())
        rows.append({QString::number(e.id), e.nome + u" ("_s + shownDate(e.data) + u')'});
    return ReplyBuilder()
        .addSafe("STATUS", "SUCCESS")
        .add("MSG_USER", rows.isEmpty() ? u"Nenhum evento cadastrado."_s : QString())
        .addSafe("LISTA_EVENTO", WireText::list(rows).toUtf8())
        .text();
}

QByteArray pesoFiliadoEvento(ActionContext &ctx)
{
    EventEntry e;
    if (auto refusal = checkDesk(ctx, e))
        return *refusal;
    const QString peso = ctx.param(u"PESO");
    if (auto bad = checkText(peso, u"o peso"_s))
        return *bad;
    if (!e.inscrito)
        return failMessage(u"Filiado não inscrito nesta modalidade do evento"_s);
    e.peso = peso;
    return save(ctx, e, u"Pesagem registrada: "_s + peso);
}

QByteArray classificacaoFiliadoEvento(ActionContext &ctx)
{
    EventEntry e;
    if (auto refusal = checkDesk(ctx, e))
        return *refusal;
    const QString classificacao = ctx.param(u"CLASSIFICACAO").trimmed();
    if (auto bad = checkText(classificacao, u"a classificação"_s))
        return *bad;
    if (!e.inscrito)
        return failMessage(u"Filiado não inscrito nesta modalidade do evento"_s);
    e.classificacao = classificacao;
    return save(ctx, e, u"Classificação registrada."_s);
}

QByteArray inscreverFiliadoEvento(ActionContext &ctx)
{
    EventEntry e;
    if (auto refusal = checkDesk(ctx, e))
        return *refusal;
    static const QStringList categories {u"Fraldinha"_s, u"Mirim"_s,     u"Infantil"_s,
                                         u"Juvenil"_s,   u"Sub21"_s,     u"Adulto"_s,
                                         u"Master I"_s,  u"Master II"_s, u"Master III"_s,
                                         u"Master IV"_s, u"Master V"_s,  u"Master VI"_s};
    const QString categoria = ctx.param(u"CATEGORIA");
    if (!categories.contains(categoria))
        return failMessage(u"Categoria inválida"_s);
    const QString peso = ctx.param(u"PESO");
    if (auto bad = checkText(peso, u"o peso"_s))
        return *bad;
    const bool again = e.inscrito;
    e.categoria = categoria;
    e.peso = peso;
    e.inscrito = true;
    return save(ctx, e,
                again ? u"Inscrição do filiado atualizada."_s : u"Filiado inscrito no evento."_s);
}

QByteArray listaAlunoEventoGraduacao(ActionContext &ctx)
{
    const SessionInfo &s = *ctx.session;
    Storage &storage = ctx.services.storage;
    const QString comando = ctx.param(u"COMANDO");
    if (comando != u"EVENTO"_s && comando != u"GRADUACAO"_s)
        return failMessage(u"Lista desconhecida"_s);
    const auto id = idParam(ctx, u"FILIADO_ID");
    const auto athlete = id && *id ? storage.athlete(*id) : std::nullopt;
    const bool allowed = athlete
        && ((s.principal == Principal::Athlete && athlete->id == s.principalId)
            || (s.principal == Principal::Academy && athlete->academiaId == s.principalId));
    if (!allowed)
        return failMessage(u"Sem acesso ao histórico deste filiado"_s);
    const QString yearText = ctx.param(u"ANO_SELECAO").trimmed();
    bool ok = false;
    const int year = yearText.toInt(&ok);
    if (!ok || yearText.size() != 4 || year < 1900)
        return failMessage(u"Ano inválido: informe o ano com quatro dígitos"_s);

    QList<QStringList> rows;
    for (const HistoryRow &r : storage.history(athlete->id, comando, year))
        rows.append({shownDate(r.data), r.descricao, r.classificacao, r.ranking});
    const QString none
        = comando == u"EVENTO"_s ? u"Nenhum evento em %1."_s : u"Nenhuma graduação em %1."_s;
    return ReplyBuilder()
        .addSafe("STATUS", "SUCCESS")
        .add("MSG_USER", rows.isEmpty() ? none.arg(year) : QString())
        .addSafe("LISTA_DADOS", WireText::list(rows).toUtf8())
        .text();
}

} // namespace EventActions
