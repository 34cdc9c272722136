// SPDX-License-Identifier: MIT
// Test entry point for tests that load the app's QML: the style must be chosen before the
// application object exists.
#include "QmlHost.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QmlHost::prepareApplication();
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
