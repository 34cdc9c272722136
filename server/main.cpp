// SPDX-License-Identifier: MIT
#include "AccessLog.h"
#include "ActionRouter.h"
#include "DemoSeed.h"
#include "HttpServer.h"
#include "PasswordHash.h"
#include "ServerApp.h"
#include "ServerLog.h"
#include "ServerOptions.h"
#include "SessionRegistry.h"
#include "SmsSender.h"
#include "SqlLocation.h"
#include "SqlStateStore.h"
#include "Storage.h"

#include <QCoreApplication>

#include <cstdio>

using namespace Qt::StringLiterals;

int main(int argc, char *argv[])
{
    // Qt needs the application object for its SQL and image plugins; its event loop never runs:
    // the HTTP threads serve.
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(u"dorvel-server"_s);

    QString error;
    const std::optional<ServerOptions> options = ServerOptions::parse(app.arguments(), &error);
    if (!options) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return error.startsWith(u"Usage"_s) ? 0 : 2;
    }
    if (!PasswordHash::initialise()) {
        std::fprintf(stderr, "dorvel-server: libsodium não inicializou\n");
        return 1;
    }

    std::unique_ptr<Storage> storage = Storage::open(options->db, &error);
    if (!storage) {
        std::fprintf(stderr, "dorvel-server: %s\n", qPrintable(error));
        return 1;
    }
    const auto sqlConfig = sqlConfigOf(options->db, &error);
    SqlStateStore::Limits stateLimits;
    stateLimits.idle = options->sessionIdle;
    SqlStateStore state(*sqlConfig, stateLimits);
    if (!state.open(options->stateKey, &error)) {
        std::fprintf(stderr, "dorvel-server: %s\n", qPrintable(error));
        return 1;
    }
    // Instances started together seed once: the first under the lock finds the database empty,
    // the others find the data.
    if (options->seed == u"demo"_s
        && !state.exclusively([&] { return DemoSeed::load(*storage, &error); })) {
        std::fprintf(stderr, "dorvel-server: %s\n",
                     qPrintable(error.isEmpty() ? u"seed lock failed"_s : error));
        return 1;
    }

    AccessLog accessLog;
    if (!options->accessLog.isEmpty() && !accessLog.open(options->accessLog, &error)) {
        std::fprintf(stderr, "dorvel-server: %s\n", qPrintable(error));
        return 1;
    }

    FileSmsSender smsOutbox;
    if (!options->smsOutbox.isEmpty() && !smsOutbox.open(options->smsOutbox, &error)) {
        std::fprintf(stderr, "dorvel-server: %s\n", qPrintable(error));
        return 1;
    }

    SessionRegistry memorySessions(options->sessionIdle);
    SessionStore &sessions = options->sessions == u"memory"_s
        ? static_cast<SessionStore &>(memorySessions)
        : static_cast<SessionStore &>(state);
    Services services {*storage, sessions, state,
                       options->smsOutbox.isEmpty() ? nullptr : &smsOutbox};
    services.hashOf = [&state](const QString &text) { return state.hashOf(text); };
    ActionRouter router(services, accessLog.isOpen() ? &accessLog : nullptr);
    ServerApp::registerActions(router);

    HttpServer server(*options, [&router](const HttpRequest &r) { return router.handle(r); });
    // A queue several seconds of logins deep; past it a login is refused at once.
    server.setWorkerPool(options->effectiveHashThreads(), 64 * options->effectiveHashThreads(),
                         &ServerApp::needsWorker);
    if (!server.listen(&error)) {
        std::fprintf(stderr, "dorvel-server: %s\n", qPrintable(error));
        return 1;
    }
    // The one line on stdout: harnesses read the port from it.
    std::printf("dorvel-server listening on %s:%u\n", qPrintable(server.address()), server.port());
    std::fflush(stdout);
    qCInfo(lcServer) << "serving with" << options->effectiveThreads() << "threads, database"
                     << (options->db.contains(u"://"_s) ? u"PostgreSQL"_s : options->db);

    server.run();
    qCInfo(lcServer) << "stopped";
    return 0;
}
