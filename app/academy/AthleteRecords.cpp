// SPDX-License-Identifier: MIT
#include "AthleteRecords.h"

#include "AcademiaInfo.h"
#include "AcademyLog.h"
#include "AppInfo.h"
#include "DebugLog.h"
#include "DorvelController.h"
#include "MessageDialogCreator.h"
#include "PanelsController.h"
#include "ProtocalCommand.h"
#include "QueryStringParser.h"
#include "ServerRequest.h"
#include "UserInfo.h"

using namespace Qt::StringLiterals;

namespace AthleteRecords {

QString academiaAtletaQuery(const QString &movement, const QString &atletaId)
{
    DorvelController::CreateUserAcademia();
    const AcademiaInfo &academy = *DorvelController::academiaInfo;
    return ServerRequest::query(ProtocalCommand::ACADEMIA_ATLETA,
                                {{u"ACADEMIA_ID"_s, academy.id},
                                 {u"TIPO"_s, movement},
                                 {u"ATLETA_ID"_s, atletaId},
                                 {u"ESTADO"_s, academy.estadoId}});
}

namespace {

bool takeRecord(bool found)
{
    if (found) {
        QString error;
        auto record
            = UserInfo::UserInfoFromJSON(QueryStringParser::GetString(u"FILIADO"_s), &error);
        if (record) {
            DebugLog::addSecret(record->senha);
            DorvelController::userInfo = std::make_shared<UserInfo>(std::move(*record));
            return true;
        }
        // Taking an empty record would lose the academy's place in its list of athletes.
        qCWarning(lcAcademy) << "athlete record unreadable, the shown one stays:" << error;
    }
    MessageDialogCreator::ShowMessageDialog(
        AppInfo::appName, kNotFoundMessage + QueryStringParser::GetString(u"ERROR"_s) + u"."_s,
        u"Ok"_s);
    return false;
}

} // namespace

void load(const QString &query, QObject *context, Loaded loaded)
{
    const ServerRequest request(lcAcademy(), "no transport: athlete record not requested");
    request.get(
        query, context,
        [loaded = std::move(loaded)](bool found) {
            const bool ok = takeRecord(found);
            if (loaded)
                loaded(ok);
        },
        ServerRequest::Busy::Shown);
}

void open(const QString &movement, const QString &atletaId, QObject *context)
{
    load(academiaAtletaQuery(movement, atletaId), context, [](bool loaded) {
        if (!loaded)
            return;
        if (auto *panels = PanelsController::GetPanelsController())
            panels->ShowPanel(PanelType::PanelAcademiaAtleta, true);
    });
}

} // namespace AthleteRecords
