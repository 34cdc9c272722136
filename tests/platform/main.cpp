// SPDX-License-Identifier: MIT
#include "DebugLog.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    QGuiApplication app(argc, argv);
    DebugLog::install();
    return RUN_ALL_TESTS();
}
