// SPDX-License-Identifier: MIT
#pragma once

#include <QMutex>

#include <atomic>
#include <memory>
#include <thread>

class QObject;

// One piece of work on a worker thread of its own, polled from the UI thread: the worker runs
// ThreadFunction() and then marks the job done under the lock; the UI thread's Update() sees
// that and runs OnFinished(). A job is used once.
class ThreadJob
{
public:
    ThreadJob();
    // Stops the work (between two steps of it) and waits for the worker.
    virtual ~ThreadJob();
    ThreadJob(const ThreadJob &) = delete;
    ThreadJob &operator=(const ThreadJob &) = delete;

    bool IsDone() const;
    void setIsDone(bool done);

    // UI thread: starts the worker. A second call does nothing.
    virtual void Start();
    // Asks the work to stop at its next step; the job then never becomes done. A thread cannot
    // be killed safely, so the work itself checks isAborted().
    virtual void Abort();

    // UI thread: when the work has ended, runs OnFinished() and answers true.
    virtual bool Update();
    // UI thread: calls Update() once per frame of the frame clock until it answers true, or
    // until the job is aborted, destroyed, or `context` dies.
    void WaitFor(QObject *context);

    bool isAborted() const { return m_aborted.load(std::memory_order_relaxed); }

protected:
    // Worker thread.
    virtual void ThreadFunction() { }
    // UI thread, from Update().
    virtual void OnFinished() { }

    // Aborts and joins the worker; the destructor of a derived job calls it first, so the
    // worker never runs into a half-destroyed object.
    void stopWorker();

private:
    void Run();
    void poll(QObject *context);

    bool m_IsDone = false;
    mutable QMutex m_Handle;
    std::thread m_Thread;
    std::atomic<bool> m_aborted {false};
    // Weakly held by the polling routine, which must not outlive the job.
    std::shared_ptr<ThreadJob *> m_self;
};
