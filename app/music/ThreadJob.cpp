// SPDX-License-Identifier: MIT
#include "ThreadJob.h"

#include "FrameLoop.h"
#include "MusicLog.h"

#include <QPointer>

ThreadJob::ThreadJob()
    : m_self(std::make_shared<ThreadJob *>(this))
{
}

ThreadJob::~ThreadJob()
{
    stopWorker();
}

void ThreadJob::stopWorker()
{
    m_aborted = true;
    if (m_Thread.joinable())
        m_Thread.join();
}

bool ThreadJob::IsDone() const
{
    QMutexLocker lock(&m_Handle);
    return m_IsDone;
}

void ThreadJob::setIsDone(bool done)
{
    QMutexLocker lock(&m_Handle);
    m_IsDone = done;
}

void ThreadJob::Start()
{
    if (m_Thread.joinable())
        return;
    m_Thread = std::thread([this] { Run(); });
}

void ThreadJob::Abort()
{
    m_aborted = true;
}

void ThreadJob::Run()
{
    ThreadFunction();
    if (!isAborted())
        setIsDone(true);
}

bool ThreadJob::Update()
{
    if (!IsDone())
        return false;
    OnFinished();
    return true;
}

void ThreadJob::WaitFor(QObject *context)
{
    poll(context);
}

void ThreadJob::poll(QObject *context)
{
    FrameLoop *loop = FrameLoop::instance();
    if (!loop) {
        qCWarning(lcMusic) << "no frame clock: a background job is never collected";
        return;
    }
    std::weak_ptr<ThreadJob *> self = m_self;
    const QPointer<QObject> guard(context);
    loop->invokeNextFrame(context, [self, guard] {
        const auto job = self.lock();
        if (!job || !guard)
            return;
        if ((*job)->isAborted() || (*job)->Update())
            return;
        (*job)->poll(guard.data());
    });
}
