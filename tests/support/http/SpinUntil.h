// SPDX-License-Identifier: MIT
#pragma once

#include <functional>

// Runs the calling thread's event loop until condition() holds or timeoutMs has passed; true when
// it held. It wakes on every event, not on a polling period, so a multi-megabyte transfer between
// a client and a server in the same thread runs at full speed (QTest::qWaitFor naps 10 ms between
// passes, which throttles such a transfer to a crawl).
bool spinUntil(const std::function<bool()> &condition, int timeoutMs = 10000);
