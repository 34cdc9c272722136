// SPDX-License-Identifier: MIT
#include "FrameLoop.h"

#include "Behaviour.h"
#include "CurrentInstance.h"

#include <QMutexLocker>

#include <algorithm>
#include <cmath>

namespace {
// Newest live loop; survives instances dying out of construction order.
CurrentInstance<FrameLoop> s_instances;
} // namespace

FrameLoop::FrameLoop(QObject *parent)
    : QObject(parent)
{
    s_instances.add(this);
}

FrameLoop::~FrameLoop()
{
    s_instances.remove(this);
}

FrameLoop *FrameLoop::instance()
{
    return s_instances.current();
}

void FrameLoop::setTimeScale(double scale)
{
    scale = std::max(0.0, scale);
    if (scale == m_timeScale)
        return;
    m_timeScale = scale;
    Q_EMIT timeScaleChanged(scale);
}

void FrameLoop::setFixedRate(double hz)
{
    if (hz > 0.0)
        m_fixedDelta = 1.0 / hz;
}

void FrameLoop::invokeAfter(double seconds, QObject *context, std::function<void()> fn)
{
    m_delayed.push_back({m_time + std::max(0.0, seconds), m_seq++, QPointer<QObject>(context),
                         context != nullptr, std::move(fn)});
}

void FrameLoop::invokeNextFrame(QObject *context, std::function<void()> fn)
{
    QMutexLocker lock(&m_nextFrameMutex);
    m_nextFrame.push_back({QPointer<QObject>(context), context != nullptr, std::move(fn)});
}

void FrameLoop::registerBehaviour(Behaviour *b)
{
    m_pendingStart.emplace_back(b);
}

void FrameLoop::runNextFrameCalls()
{
    std::vector<NextFrame> calls;
    {
        QMutexLocker lock(&m_nextFrameMutex);
        calls.swap(m_nextFrame);
    }
    for (auto &c : calls) {
        if (c.hasContext && !c.context)
            continue;
        c.fn();
    }
}

void FrameLoop::runDelayedCalls()
{
    // A call may schedule further calls; those wait for a later frame even when due now, so a
    // zero delay cannot spin forever inside one frame.
    std::vector<Delayed> due;
    auto it = std::stable_partition(m_delayed.begin(), m_delayed.end(),
                                    [this](const Delayed &d) { return d.due > m_time + 1e-9; });
    std::move(it, m_delayed.end(), std::back_inserter(due));
    m_delayed.erase(it, m_delayed.end());
    std::sort(due.begin(), due.end(), [](const Delayed &a, const Delayed &b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (auto &d : due) {
        if (d.hasContext && !d.context)
            continue;
        d.fn();
    }
}

void FrameLoop::runFrame(double realDt)
{
    ++m_frameCount;
    m_realTime += realDt;
    runNextFrameCalls();

    // start() may construct further behaviours; they start in the same pass.
    while (!m_pendingStart.empty()) {
        auto pending = std::move(m_pendingStart);
        m_pendingStart.clear();
        for (auto &b : pending) {
            if (!b || b->m_started)
                continue;
            b->m_started = true;
            m_behaviours.push_back(b);
            b->start();
        }
    }
    std::erase_if(m_behaviours, [](const QPointer<Behaviour> &b) { return b.isNull(); });

    m_deltaTime = realDt * m_timeScale;
    m_time += m_deltaTime;

    // Fixed ticks follow scaled time; with the scale at 0 none are owed.
    m_fixedAccumulator += m_deltaTime;
    // A small epsilon keeps 0.02 + 0.02 + ... from losing a tick to rounding.
    const double eps = 1e-9;
    // A tick that opens a dialog stops the clock: the ticks still owed wait until it closes, or a
    // long frame would run the scoreboard on behind the dialog.
    while (m_timeScale > 0.0 && m_fixedAccumulator + eps >= m_fixedDelta) {
        m_fixedAccumulator -= m_fixedDelta;
        const auto snapshot = m_behaviours;
        for (const auto &b : snapshot) {
            if (b && b->isActive())
                b->fixedUpdate(m_fixedDelta);
        }
    }
    if (m_fixedAccumulator < 0)
        m_fixedAccumulator = 0;

    const auto snapshot = m_behaviours;
    for (const auto &b : snapshot) {
        if (b && b->isActive())
            b->update(m_deltaTime);
    }

    runDelayedCalls();
    Q_EMIT frameFinished();
}

RealFrameLoop::RealFrameLoop(QObject *parent)
    : FrameLoop(parent)
{
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setInterval(16);
    connect(&m_timer, &QTimer::timeout, this, [this] {
        const qint64 now = m_elapsed.nsecsElapsed();
        const double dt = std::min(kMaxFrameDelta, double(now - m_lastNs) / 1e9);
        m_lastNs = now;
        runFrame(dt);
    });
}

void RealFrameLoop::start()
{
    m_elapsed.start();
    m_lastNs = 0;
    m_timer.start();
}

void RealFrameLoop::stop()
{
    m_timer.stop();
}

ManualFrameLoop::ManualFrameLoop(QObject *parent)
    : FrameLoop(parent)
{
}

void ManualFrameLoop::advance(double seconds, double frameDt)
{
    if (seconds <= 0.0 || frameDt <= 0.0) {
        runFrame(0.0);
        return;
    }
    // Count frames rather than subtracting, so advance(2.0) is exactly 120 frames of 1/60.
    const auto whole = static_cast<qint64>(std::floor(seconds / frameDt + 1e-9));
    for (qint64 i = 0; i < whole; ++i)
        runFrame(frameDt);
    const double rest = seconds - double(whole) * frameDt;
    if (rest > 1e-9)
        runFrame(rest);
}

void ManualFrameLoop::advanceFrames(int frames, double frameDt)
{
    for (int i = 0; i < frames; ++i)
        runFrame(frameDt);
}
