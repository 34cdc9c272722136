// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

// The readers log what they refuse; at millions of inputs that logging is all a fuzzer would do.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
    return 0;
}
