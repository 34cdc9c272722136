// SPDX-License-Identifier: MIT
#include "AppConfig.h"
#include "AppScenes.h"
#include "CoreScenes.h"
#include "DebugLog.h"
#include "FileExportService.h"
#include "FrameLoop.h"
#include "KeychainSecureStore.h"
#include "PlatformRecordStorage.h"
#include "QSettingsStore.h"
#include "QmlHost.h"
#include "QtAudioService.h"
#include "QtCameraService.h"
#include "QtDeviceServices.h"
#include "QtReachability.h"
#include "SceneManager.h"
#include "SyntheticCameraService.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLoggingCategory>

#include <cstdio>
#include <memory>

using namespace Qt::StringLiterals;

namespace {

void applySettings(AppConfig &config, const SettingsStore &settings)
{
    config.endpoint = settings.getString(AppConfig::kEndpointKey, AppConfig::kDefaultEndpoint);
    config.transferTimeoutMs
        = settings.getInt(AppConfig::kTimeoutKey, AppConfig::kDefaultTimeoutMs);
    const QString limit = settings.getString(AppConfig::kReplyLimitKey);
    bool ok = false;
    const qint64 bytes = limit.toLongLong(&ok);
    config.replyLimitBytes = ok && bytes > 0 ? bytes : AppConfig::kDefaultReplyLimit;
    const double rate = settings.getString(AppConfig::kTickRateKey).toDouble(&ok);
    config.fixedTickRate = ok && rate > 0 ? rate : AppConfig::kDefaultTickRate;
    if (config.transferTimeoutMs <= 0)
        config.transferTimeoutMs = AppConfig::kDefaultTimeoutMs;
}

struct Options
{
    explicit Options(QCommandLineParser &parser)
    {
        parser.setApplicationDescription(u"DORVEL System: the federation's phone app"_s);
        parser.addHelpOption();
        parser.addOptions({endpoint, settings, selfTest, syntheticCamera});
    }
    const QCommandLineOption endpoint {u"endpoint"_s, u"Service endpoint URL."_s, u"URL"_s};
    const QCommandLineOption settings {u"settings"_s, u"Settings file (INI) to use."_s, u"FILE"_s};
    const QCommandLineOption selfTest {
        u"self-test"_s, u"Load every scene offscreen; exit non-zero on any QML warning."_s};
    const QCommandLineOption syntheticCamera {
        u"synthetic-camera"_s, u"Use a picture file, or \"pattern\", as the only camera."_s,
        u"FILE"_s};
};

bool asksForHelp(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QByteArrayView arg(argv[i]);
        if (arg == "-h" || arg == "--help" || arg == "-?" || arg == "--help-all")
            return true;
    }
    return false;
}

void nameApplication()
{
    QCoreApplication::setOrganizationName(u"DorvelSystem"_s);
    QCoreApplication::setApplicationName(u"DorvelSystem"_s);
}

} // namespace

int main(int argc, char *argv[])
{
    // The list of options needs no screen: on a machine without a display the GUI application
    // could not even start to print it.
    if (asksForHelp(argc, argv)) {
        QCoreApplication app(argc, argv);
        nameApplication();
        QCommandLineParser parser;
        const Options options(parser);
        parser.process(app); // prints the list and exits
        return 0;
    }

    QmlHost::prepareApplication();
    QGuiApplication app(argc, argv);
    nameApplication();
    QGuiApplication::setApplicationDisplayName(u"DORVEL System"_s);

    QCommandLineParser parser;
    const Options options(parser);
    const QCommandLineOption &endpointOption = options.endpoint;
    const QCommandLineOption &settingsOption = options.settings;
    const QCommandLineOption &selfTestOption = options.selfTest;
    const QCommandLineOption &syntheticCameraOption = options.syntheticCamera;
    parser.process(app);

    DebugLog::install();
    // Personal data is protected by law: replies' pairs, masked, are debug lines, shown only
    // when QT_LOGGING_RULES asks for them.
    QLoggingCategory::setFilterRules(QString::fromLatin1(DebugLog::kDefaultRules));

    std::unique_ptr<QSettingsStore> settings = parser.isSet(settingsOption)
        ? std::make_unique<QSettingsStore>(parser.value(settingsOption))
        : std::make_unique<QSettingsStore>();
    AppConfig config;
    applySettings(config, *settings);
    if (parser.isSet(endpointOption))
        config.endpoint = parser.value(endpointOption);
    const QString endpointError = AppConfig::checkEndpoint(config.endpoint);
    if (!endpointError.isEmpty()) {
        std::fprintf(stderr, "%s\n", qUtf8Printable(endpointError));
        return 2;
    }

    const bool selfTest = parser.isSet(selfTestOption);
    std::unique_ptr<FrameLoop> loop;
    RealFrameLoop *realLoop = nullptr;
    if (selfTest) {
        loop = std::make_unique<ManualFrameLoop>();
    } else {
        auto real = std::make_unique<RealFrameLoop>();
        realLoop = real.get();
        loop = std::move(real);
    }
    loop->setFixedRate(config.fixedTickRate);

    KeychainSecureStore secure;
    PlatformRecordStorage records;
    QtReachability reachability;
    QtDeviceServices device;
    QtAudioService audio;
    QtFileExportService exports;
    // Before the scenes, so that it outlives every camera source they make.
    std::unique_ptr<CameraService> cameras;
    if (parser.isSet(syntheticCameraOption)) {
        QString cameraError;
        cameras = SyntheticCameraService::fromArgument(parser.value(syntheticCameraOption),
                                                       &cameraError);
        if (!cameras) {
            std::fprintf(stderr, "%s\n", qUtf8Printable(cameraError));
            return 2;
        }
    } else {
        cameras = std::make_unique<QtCameraService>();
    }
    SceneManager scenes;
    AppScenes::registerAll(scenes);

    QmlHost host(&scenes);
    if (!host.load()) {
        for (const QString &w : host.warningTexts())
            std::fprintf(stderr, "%s\n", qUtf8Printable(w));
        return 1;
    }
    if (selfTest)
        return host.runSelfTest();

    // Records whose JSON holds a password live in the secure store; they are read once, before
    // the first scene, so no screen ever waits on the keychain.
    secure.preload(PlatformRecordStorage::secureKeys(),
                   [&scenes] { scenes.loadSceneNow(SplashScene::kName); });
    realLoop->start();
    return QGuiApplication::exec();
}
