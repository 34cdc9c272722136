// SPDX-License-Identifier: MIT
#include "SpinUntil.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTimer>

bool spinUntil(const std::function<bool()> &condition, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    // Only there to wake an idle loop so the deadline is seen; any real event wakes it sooner.
    QTimer wake;
    wake.start(20);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // A nested loop like this one does not run deleteLater() on its own.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}
