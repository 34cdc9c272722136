// SPDX-License-Identifier: MIT
// The journeys' main: the app's own platform and style set up before the application exists.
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
