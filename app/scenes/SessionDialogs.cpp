// SPDX-License-Identifier: MIT
#include "SessionDialogs.h"

#include "AppInfo.h"
#include "CoreScenes.h"
#include "DorvelController.h"
#include "MessageDialogCreator.h"
#include "SceneManager.h"
#include "ServiceNotices.h"
#include "SmsRequests.h"
#include "TarnServicesAPI.h"
#include "TarnServicesMobileAPI.h"

using namespace Qt::StringLiterals;

namespace SessionDialogs {

namespace {
// The start-up scene builds a new service object, and with it a new session.
void startOver()
{
    if (auto *scenes = SceneManager::instance())
        scenes->loadScene(SplashScene::kName);
}
} // namespace

void install()
{
    ServiceNotices::sessionExpired = [] {
        MessageDialogCreator::ShowMessageDialog(AppInfo::appName,
                                                u"Sua conexão expirou. Vamos reconectar o "_s
                                                    + AppInfo::appName + u'.',
                                                u"Ok"_s, [] { startOver(); });
    };
    ServiceNotices::serviceUnreachable = [] {
        // Without a session nothing works, and the menu would only stay empty: say why and
        // offer to start over.
        MessageDialogCreator::ShowMessageDialog(
            AppInfo::appName, TarnServicesMobileAPI::kUnreachableText, u"Tentar novamente"_s,
            u"Fechar"_s, [] { startOver(); }, {}, false);
    };
    ServiceNotices::sessionRefused = [](const QString &serverError) {
        MessageDialogCreator::ShowMessageDialog(
            AppInfo::appName, u"Não foi possivel Conectar ao Servidor.\n"_s + serverError + u'.',
            u"Ok"_s, nullptr);
    };
    DorvelController::smsRequestSender
        = [](const QString &phoneNumber, TarnServicesAPI::GetResponse onReply, QObject *context) {
              TarnServicesAPI *api = TarnServicesAPI::GetAPI();
              if (!api)
                  return false;
              api->Get(SmsRequests::requestQuery(phoneNumber), std::move(onReply), context);
              return true;
          };
}

} // namespace SessionDialogs
