// SPDX-License-Identifier: MIT
#include "KeychainSecureStore.h"

#include "PlatformLog.h"

#include <qt6keychain/keychain.h>

namespace {

// Jobs are left unparented and delete themselves when finished: a backend call still in flight
// when the store goes away must not find its job deleted under it. The context object of the
// connection keeps the callback from running after the store is gone.
template<typename Job> Job *makeJob(const QString &service, const QString &key)
{
    auto *job = new Job(service);
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    job->setKey(key);
    return job;
}

bool meansNoBackend(QKeychain::Error error)
{
    return error == QKeychain::NoBackendAvailable || error == QKeychain::OtherError
        || error == QKeychain::NotImplemented;
}

} // namespace

KeychainSecureStore::KeychainSecureStore(const QString &service, QObject *parent)
    : SecureStore(parent)
    , m_service(service)
{
}

KeychainSecureStore::~KeychainSecureStore() = default;

void KeychainSecureStore::readFromBackend(const QString &key, ReadDone done)
{
    auto *job = makeJob<QKeychain::ReadPasswordJob>(m_service, key);
    connect(job, &QKeychain::Job::finished, this, [job, done = std::move(done)] {
        const auto error = job->error();
        if (error == QKeychain::NoError)
            done(Outcome::Ok, job->textData());
        else if (error == QKeychain::EntryNotFound)
            done(Outcome::NotFound, {});
        else {
            qCDebug(lcPlatform) << "keychain read failed:" << error << job->errorString();
            done(meansNoBackend(error) ? Outcome::Unavailable : Outcome::Failed, {});
        }
    });
    job->start();
}

void KeychainSecureStore::writeToBackend(const QString &key, const QString &value, WriteDone done)
{
    auto *job = makeJob<QKeychain::WritePasswordJob>(m_service, key);
    job->setTextData(value);
    connect(job, &QKeychain::Job::finished, this, [job, done = std::move(done)] {
        const auto error = job->error();
        if (error != QKeychain::NoError)
            qCDebug(lcPlatform) << "keychain write failed:" << error << job->errorString();
        done(error == QKeychain::NoError ? Outcome::Ok
                 : meansNoBackend(error) ? Outcome::Unavailable
                                         : Outcome::Failed);
    });
    job->start();
}

void KeychainSecureStore::removeFromBackend(const QString &key, WriteDone done)
{
    auto *job = makeJob<QKeychain::DeletePasswordJob>(m_service, key);
    connect(job, &QKeychain::Job::finished, this, [job, done = std::move(done)] {
        const auto error = job->error();
        // Removing what was never stored is no failure.
        if (error == QKeychain::NoError || error == QKeychain::EntryNotFound) {
            done(Outcome::Ok);
            return;
        }
        qCDebug(lcPlatform) << "keychain removal failed:" << error << job->errorString();
        done(meansNoBackend(error) ? Outcome::Unavailable : Outcome::Failed);
    });
    job->start();
}
