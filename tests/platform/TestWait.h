// SPDX-License-Identifier: MIT
#pragma once

#include <QTest>

#include <functional>

// Spins the event loop until `done` holds; false once the (generous) bound has passed.
inline bool waitUntil(const std::function<bool()> &done, int timeoutMs = 10000)
{
    return QTest::qWaitFor(done, timeoutMs);
}
