// SPDX-License-Identifier: MIT
#include "AthleteRecords.h"

#include "AcademiaInfo.h"
#include "AcademyLog.h"
#include "AppInfo.h"
#include "DebugLog.h"
#include "DorvelController.h"
#include "MessageDialogCreator.h"
#include "PanelLoadingController.h"
#include "PanelsController.h"
#include "ProtocalCommand.h"
#include "QueryStringParser.h"
#include "ServerReply.h"
#include "TarnServicesAPI.h"
#include "UserInfo.h"

using namespace Qt::StringLiterals;

namespace AthleteRecords {

QString academiaAtletaQuery(const QString &movement, const QString &atletaId)
{
    DorvelController::CreateUserAcademia();
    const AcademiaInfo &academy = *DorvelController::academiaInfo;
    return ProtocalCommand::fillTemplate(ProtocalCommand::ACADEMIA_ATLETA,
                                         {{u"USER_ID"_s, TarnServicesAPI::sessionId},
                                          {u"ACADEMIA_ID"_s, academy.id},
                                          {u"TIPO"_s, movement},
                                          {u"ATLETA_ID"_s, atletaId},
                                          {u"ESTADO"_s, academy.estadoId}});
}

namespace {

bool takeRecord(const QString &response)
{
    PanelLoadingController::Hide();
    if (ServerReply::read(lcAcademy(), response)) {
        QString error;
        auto record = UserInfo::UserInfoFromJSON(QueryStringParser::GetString(u"FILIADO"_s), &error);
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
    TarnServicesAPI *api = TarnServicesAPI::GetAPI();
    if (!api) {
        qCWarning(lcAcademy) << "no transport: athlete record not requested";
        return;
    }
    PanelLoadingController::Show();
    api->Get(
        query,
        [loaded = std::move(loaded)](const QString &response) {
            const bool ok = takeRecord(response);
            if (loaded)
                loaded(ok);
        },
        context);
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
