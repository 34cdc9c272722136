// SPDX-License-Identifier: MIT
#include "ProfileActions.h"

#include "ActionHelpers.h"
#include "RecordJson.h"
#include "Storage.h"

#include <QBuffer>
#include <QImageReader>

using namespace Qt::StringLiterals;

namespace ProfileActions {
namespace {

using namespace ActionHelpers;

// The card and the panels show a few hundred pixels; anything far larger is no camera still
// of this app and would only cost memory to decode later.
constexpr int kMaxPhotoSide = 4096;

bool isJpeg(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    if (!reader.canRead())
        return false;
    const QSize size = reader.size(); // header only: no pixels are decoded here
    return size.isValid() && size.width() <= kMaxPhotoSide && size.height() <= kMaxPhotoSide;
}

} // namespace

QByteArray conhecimentoFaixa(ActionContext &ctx)
{
    const QString belt = ctx.param(u"FAI_ID");
    if (belt.trimmed().isEmpty())
        return ReplyBuilder::fail(u"faixa não informada"_s);
    QString estado = ctx.param(u"EST_ID").trimmed();
    if (estado.isEmpty())
        estado = u"1"_s;
    const auto text = ctx.services.storage.beltKnowledge(estado, belt);
    if (!text)
        return ReplyBuilder::fail(echoable(belt.trimmed())
                                      ? u"a faixa %1 não está cadastrada"_s.arg(belt.trimmed())
                                      : u"a faixa informada não está cadastrada"_s);
    return ReplyBuilder().addSafe("STATUS", "SUCCESS").add("TEXTO_FAIXA", *text).text();
}

QByteArray userUpdateFoto(ActionContext &ctx)
{
    if (!ctx.request.isPost)
        return ReplyBuilder::fail(u"A foto vai no corpo de um POST"_s);
    // The app shows a retry message for READ_ERROR: the body did not arrive whole.
    if (!sizeMatches(ctx))
        return ReplyBuilder::fail(u"READ_ERROR"_s);
    const SessionInfo &s = *ctx.session;
    if (s.principal == Principal::None)
        return ReplyBuilder::fail(u"É preciso entrar no sistema antes de gravar"_s);
    const auto record = RecordJson::readAthlete(ctx.request.body);
    if (!record)
        return ReplyBuilder::fail(u"Registro do filiado inválido"_s);
    Storage &storage = ctx.services.storage;
    const auto existing = record->id > 0 ? storage.athlete(record->id) : std::nullopt;
    if (!existing)
        return ReplyBuilder::fail(u"Filiado não encontrado"_s);
    if (s.principal == Principal::Athlete && existing->id != s.principalId)
        return ReplyBuilder::fail(u"Um atleta só pode alterar a própria foto"_s);
    if (s.principal == Principal::Academy && existing->academiaId != s.principalId)
        return ReplyBuilder::fail(u"Atleta não pertence a esta academia"_s);
    if (record->photo.isEmpty())
        return ReplyBuilder::fail(u"O registro não traz foto"_s);
    if (!isJpeg(record->photo))
        return ReplyBuilder::fail(u"A foto não é uma imagem JPEG válida"_s);
    // Only the photo is taken from the record: its other members (the athlete type among them)
    // are the federation's to change, not the uploader's.
    if (!storage.saveAthletePhoto(existing->id, record->photo))
        return ReplyBuilder::fail(u"Erro ao gravar no banco de dados"_s);
    return ReplyBuilder::success();
}

} // namespace ProfileActions
