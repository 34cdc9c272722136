// SPDX-License-Identifier: MIT
#pragma once

#include <QElapsedTimer>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <vector>

class Behaviour;

// The app's clock. Everything that happens "every frame", "at every fixed tick" or "after N seconds
// of scaled time" goes through here, so that a test can drive it deterministically with
// ManualFrameLoop::advance() and a message dialog can freeze it by setting the time scale to 0.
//
// One frame, in order: next-frame calls, start() of new behaviours, fixed ticks owed by the scaled
// time that passed, update() of every enabled behaviour, then delayed calls that came due.
class FrameLoop : public QObject
{
    Q_OBJECT
public:
    ~FrameLoop() override;

    // The most recently constructed loop that is still alive.
    static FrameLoop *instance();

    double timeScale() const { return m_timeScale; }
    void setTimeScale(double scale);

    // Scaled duration of the last frame (0 while the time scale is 0).
    double deltaTime() const { return m_deltaTime; }
    // Scaled seconds since the loop was created.
    double time() const { return m_time; }
    // Real (unscaled) seconds since the loop was created.
    double realTime() const { return m_realTime; }

    double fixedDeltaTime() const { return m_fixedDelta; }
    void setFixedRate(double hz);

    quint64 frameCount() const { return m_frameCount; }

    // Runs fn once scaled time has advanced by `seconds`; dropped if `context` dies first.
    void invokeAfter(double seconds, QObject *context, std::function<void()> fn);
    // Thread-safe: runs fn on the loop's thread at the start of the next frame; dropped if
    // `context` dies first (context may be null for a call that needs none).
    void invokeNextFrame(QObject *context, std::function<void()> fn);

    // Behaviours register themselves; the loop never owns them.
    void registerBehaviour(Behaviour *b);

Q_SIGNALS:
    void timeScaleChanged(double scale);
    void frameFinished();

protected:
    FrameLoop(QObject *parent = nullptr);
    // One frame of `realDt` seconds of wall time.
    void runFrame(double realDt);

private:
    struct Delayed
    {
        double due;
        quint64 seq;
        QPointer<QObject> context;
        bool hasContext;
        std::function<void()> fn;
    };
    struct NextFrame
    {
        QPointer<QObject> context;
        bool hasContext;
        std::function<void()> fn;
    };

    void runNextFrameCalls();
    void runDelayedCalls();

    double m_timeScale = 1.0;
    double m_deltaTime = 0.0;
    double m_time = 0.0;
    double m_realTime = 0.0;
    double m_fixedDelta = 0.02;
    double m_fixedAccumulator = 0.0;
    quint64 m_frameCount = 0;
    quint64 m_seq = 0;
    std::vector<Delayed> m_delayed;
    QMutex m_nextFrameMutex;
    std::vector<NextFrame> m_nextFrame;
    std::vector<QPointer<Behaviour>> m_behaviours;
    std::vector<QPointer<Behaviour>> m_pendingStart;
};

// Drives frames from a QTimer at about 60 Hz with dt measured by QElapsedTimer. dt is capped so
// that a stall (app paused, debugger) does not replay seconds of fixed ticks in one burst.
class RealFrameLoop : public FrameLoop
{
    Q_OBJECT
public:
    explicit RealFrameLoop(QObject *parent = nullptr);
    void start();
    void stop();

    static constexpr double kMaxFrameDelta = 0.1;

private:
    QTimer m_timer;
    QElapsedTimer m_elapsed;
    qint64 m_lastNs = 0;
};

// Deterministic driver for tests: time only moves when the test says so.
class ManualFrameLoop : public FrameLoop
{
    Q_OBJECT
public:
    explicit ManualFrameLoop(QObject *parent = nullptr);

    // Runs frames of `frameDt` real seconds until `seconds` have been covered (the last frame may
    // be shorter). advance(0) runs exactly one frame of zero duration.
    void advance(double seconds, double frameDt = 1.0 / 60.0);
    void advanceFrames(int frames, double frameDt = 1.0 / 60.0);
};
