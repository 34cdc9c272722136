// SPDX-License-Identifier: MIT
#include "AthleteActions.h"

#include "ActionHelpers.h"
#include "PasswordHash.h"
#include "RecordForms.h"
#include "RecordJson.h"
#include "ReplyBuilder.h"
#include "Storage.h"
#include "WireText.h"

#include <QHash>

using namespace Qt::StringLiterals;

namespace AthleteActions {
namespace {

using namespace ActionHelpers;

constexpr int kListLimit = 200;

QByteArray athleteReply(const Athlete &a)
{
    return ReplyBuilder()
        .addSafe("STATUS", "SUCCESS")
        .addSafe("FILIADO", RecordJson::athlete(a))
        .text();
}

QByteArray notFound(const QString &why = u"Nenhum atleta encontrado"_s)
{
    return ReplyBuilder::fail(why);
}

QByteArray academyOnly()
{
    return ReplyBuilder::fail(u"Apenas a academia logada pode consultar seus atletas"_s);
}

// The academy named by the request must be the session's own (an empty one means the own).
bool ownAcademy(const ActionContext &ctx, QStringView key)
{
    const auto named = idParam(ctx, key);
    return ctx.session->principal == Principal::Academy && named
        && (*named == 0 || *named == ctx.session->principalId);
}

} // namespace

QByteArray userUpdate(ActionContext &ctx)
{
    if (auto m = missingKey(ctx,
                            {u"ATLETA_ID", u"CPF_NUMERO", u"DT_NASCTO", u"NOME", u"E_MAIL",
                             u"N_CELULAR", u"PESO", u"SEXO", u"SENHA"}))
        return *m;
    const auto id = idParam(ctx, u"ATLETA_ID");
    if (!id)
        return ReplyBuilder::fail(u"Identificador de atleta inválido"_s);
    const SessionInfo &s = *ctx.session;
    Storage &storage = ctx.services.storage;

    Athlete a;
    if (s.principal == Principal::Athlete) {
        if (*id != s.principalId)
            return ReplyBuilder::fail(u"Um atleta só pode alterar o próprio cadastro"_s);
    } else if (s.principal == Principal::Academy) {
        if (!ownAcademy(ctx, u"ACADEMIA_ID"))
            return ReplyBuilder::fail(u"Academia diferente da academia logada"_s);
    } else {
        return ReplyBuilder::fail(u"É preciso entrar no sistema antes de gravar"_s);
    }
    if (*id != 0) {
        const auto existing = storage.athlete(*id);
        if (!existing)
            return notFound();
        if (s.principal == Principal::Academy && existing->academiaId != s.principalId)
            return ReplyBuilder::fail(u"Atleta não pertence a esta academia"_s);
        a = *existing;
    } else if (s.principal == Principal::Academy) {
        a.academiaId = s.principalId;
    } else {
        return ReplyBuilder::fail(u"Apenas uma academia pode cadastrar atletas"_s);
    }

    // The app sends back the record's "senha", which the server always sends empty: an empty
    // SENHA keeps the password. An academy sets the first password of an athlete it creates;
    // an existing athlete's password is his own to change.
    const QString senha = ctx.param(u"SENHA");
    if (s.principal == Principal::Academy && a.id != 0 && !senha.isEmpty())
        return ReplyBuilder::fail(
            u"A academia só pode definir a senha de um atleta que está cadastrando"_s);

    // Empty stays allowed (an academy may register an athlete before it knows his CPF); any
    // other CPF must be a real one, since it is a login.
    const QString cpfTyped = ctx.param(u"CPF_NUMERO").trimmed();
    const QString cpfDigits = RecordForms::identityDigits(cpfTyped);
    if (!cpfTyped.isEmpty() && !RecordForms::isValidCpf(cpfDigits))
        return ReplyBuilder::fail(u"O CPF informado não é válido: confira os dígitos"_s);
    a.numeroCpf = cpfTyped.isEmpty() ? QString() : RecordForms::cpfOrCnpj(cpfDigits);
    a.dtNascto = RecordForms::date(ctx.param(u"DT_NASCTO"));
    a.nomeCompleto = ctx.param(u"NOME");
    a.email = ctx.param(u"E_MAIL");
    a.foneNumber = RecordForms::phone(ctx.param(u"N_CELULAR"));
    a.peso = ctx.param(u"PESO");
    a.sexo = ctx.param(u"SEXO");
    if (a.nomeCompleto.trimmed().isEmpty())
        return ReplyBuilder::fail(u"O nome do atleta é obrigatório"_s);
    const auto cpfTaken = [&] {
        const auto holder = cpfDigits.isEmpty() ? std::nullopt : storage.athleteWithCpf(cpfDigits);
        return holder && *holder != a.id;
    };
    const auto takenReply = [&] {
        return ReplyBuilder::fail(
            u"O CPF %1 já está cadastrado para outro atleta"_s.arg(a.numeroCpf));
    };
    if (cpfTaken())
        return takenReply();

    std::optional<QString> hash;
    if (!senha.isEmpty()) {
        hash = PasswordHash::hash(senha);
        if (hash->isEmpty())
            return ReplyBuilder::fail(u"Não foi possível gravar a senha"_s);
    }
    const bool creating = a.id == 0;
    const qint64 savedId = creating ? storage.createAthlete(a, hash) : storage.saveAthlete(a, hash);
    if (!savedId) {
        // The unique index refused it: another save took the CPF since the check above.
        return cpfTaken() ? takenReply()
                          : ReplyBuilder::fail(u"Erro ao gravar no banco de dados"_s);
    }
    // A new password ends whatever sessions the old one opened, except the one that set it.
    if (hash && !creating)
        ctx.services.sessions.endOthers(Principal::Athlete, savedId, ctx.sessionId);
    return ReplyBuilder()
        .addSafe("STATUS", "SUCCESS")
        .add("USER_ID", QString::number(savedId))
        .add("USER_REG", a.regZenta)
        .text();
}

QByteArray academiaUpdate(ActionContext &ctx)
{
    if (auto m = missingKey(ctx,
                            {u"NOME_FANTASIA", u"ACADEMIA_ID", u"CPF_NUMERO", u"E_MAIL",
                             u"N_CELULAR", u"WEB_SITE", u"LATITUDE", u"LONGITUDE"}))
        return *m;
    const auto id = idParam(ctx, u"ACADEMIA_ID");
    if (ctx.session->principal != Principal::Academy || !id || *id != ctx.session->principalId)
        return ReplyBuilder::fail(u"Uma academia só pode alterar o próprio cadastro"_s);
    Storage &storage = ctx.services.storage;
    auto a = storage.academy(*id);
    if (!a)
        return ReplyBuilder::fail(u"Academia não encontrada"_s);
    // The CPF or CNPJ is the academy's login: never empty, always a real number, its own.
    const QString typed = ctx.param(u"CPF_NUMERO").trimmed();
    const QString digits = RecordForms::identityDigits(typed);
    if (typed.isEmpty())
        return ReplyBuilder::fail(u"O CPF ou CNPJ da academia é obrigatório"_s);
    const bool isCpf = digits.size() == 11;
    if (!(isCpf ? RecordForms::isValidCpf(digits) : RecordForms::isValidCnpj(digits)))
        return ReplyBuilder::fail(u"O CPF ou CNPJ informado não é válido: confira os dígitos"_s);
    const QString cpf = RecordForms::cpfOrCnpj(digits);
    const auto taken = [&] {
        const auto holder = storage.academyWithCpfCnpj(digits);
        return holder && *holder != a->id;
    };
    const auto takenReply = [&] {
        return ReplyBuilder::fail((isCpf ? u"O CPF %1 já está cadastrado para outra academia"_s
                                         : u"O CNPJ %1 já está cadastrado para outra academia"_s)
                                      .arg(cpf));
    };
    if (taken())
        return takenReply();
    a->nomeFantasia = ctx.param(u"NOME_FANTASIA");
    a->cpfCnpjNumero = cpf;
    a->eMail = ctx.param(u"E_MAIL");
    a->telefone = RecordForms::phone(ctx.param(u"N_CELULAR"));
    a->webSite = ctx.param(u"WEB_SITE");
    a->latitude = ctx.param(u"LATITUDE");
    a->longitude = ctx.param(u"LONGITUDE");
    if (!storage.saveAcademy(*a, std::nullopt))
        return taken() ? takenReply() : ReplyBuilder::fail(u"Erro ao gravar no banco de dados"_s);
    return ReplyBuilder::success();
}

QByteArray academiaAtleta(ActionContext &ctx)
{
    const QString tipo = ctx.param(u"TIPO");
    Storage &storage = ctx.services.storage;
    if (tipo == u"ATUAL_REG_ZENTA"_s) {
        if (!ctx.session->referee)
            return ReplyBuilder::fail(
                u"Apenas árbitros podem consultar atletas de outras academias"_s);
        // A scanned card carries the athlete's identifier, not his registration number, so a
        // whole number that is nobody's registration is taken as an identifier.
        const QString wanted = ctx.param(u"ATLETA_ID").trimmed();
        auto a = storage.athleteByRegistration(wanted, 0);
        if (!a) {
            bool isNumber = false;
            const qint64 id = wanted.toLongLong(&isNumber, 10);
            if (isNumber && id > 0)
                a = storage.athlete(id);
        }
        return a ? athleteReply(*a) : notFound();
    }
    static const QHash<QString, Storage::Movement> movements {
        {u"PRIMEIRO"_s, Storage::Movement::First}, {u"ANTERIOR"_s, Storage::Movement::Previous},
        {u"PROXIMO"_s, Storage::Movement::Next},   {u"ULTIMO"_s, Storage::Movement::Last},
        {u"ATUAL"_s, Storage::Movement::Current},
    };
    const auto mov = movements.constFind(tipo);
    if (mov == movements.constEnd())
        return ReplyBuilder::fail(u"Movimento desconhecido"_s);
    if (!ownAcademy(ctx, u"ACADEMIA_ID"))
        return academyOnly();
    const auto current = idParam(ctx, u"ATLETA_ID");
    if (!current)
        return ReplyBuilder::fail(u"Identificador de atleta inválido"_s);
    const auto a = storage.academyAthlete(ctx.session->principalId, *mov, *current);
    if (a)
        return athleteReply(*a);
    switch (*mov) {
    case Storage::Movement::Next:
        return notFound(u"Este é o último atleta da academia"_s);
    case Storage::Movement::Previous:
        return notFound(u"Este é o primeiro atleta da academia"_s);
    default:
        return notFound();
    }
}

QByteArray recuperaAtletaNome(ActionContext &ctx)
{
    if (!ownAcademy(ctx, u"ACADEMIA_ID"))
        return academyOnly();
    const auto a = ctx.services.storage.academyAthleteByName(ctx.session->principalId,
                                                             ctx.param(u"NOME_ATLETA"));
    return a ? athleteReply(*a) : notFound();
}

QByteArray recuperaAtletaZenta(ActionContext &ctx)
{
    if (!ownAcademy(ctx, u"ACADEMIA_ID"))
        return academyOnly();
    const auto a = ctx.services.storage.athleteByRegistration(ctx.param(u"REG_ZENTA"),
                                                              ctx.session->principalId);
    return a ? athleteReply(*a) : notFound();
}

QByteArray listaAlunoNome(ActionContext &ctx)
{
    if (!ownAcademy(ctx, u"ACA_ID")) {
        return failMessage(u"Apenas a academia logada pode listar seus atletas"_s);
    }
    const auto rows = ctx.services.storage.searchAcademyAthletes(
        ctx.session->principalId, ctx.param(u"REG_ZENTA"), ctx.param(u"NOME_ATLETA"),
        kListLimit + 1);
    QList<QStringList> list;
    for (qsizetype i = 0; i < rows.size() && i < kListLimit; ++i)
        list.append({QString::number(rows[i].first), rows[i].second});
    QString msg;
    if (rows.isEmpty())
        msg = u"Nenhum atleta encontrado."_s;
    else if (rows.size() > kListLimit)
        msg = u"Mostrando os primeiros %1 atletas; refine a busca."_s.arg(kListLimit);
    return ReplyBuilder()
        .addSafe("STATUS", "SUCCESS")
        .add("MSG_USER", msg)
        .addSafe("LISTA_ALUNOS", WireText::list(list).toUtf8())
        .text();
}

} // namespace AthleteActions
