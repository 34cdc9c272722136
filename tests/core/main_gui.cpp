// SPDX-License-Identifier: MIT
// Test entry point for tests that need a GUI application object (images, fonts, the offscreen
// platform) but no window.
#include <gtest/gtest.h>

#include <QGuiApplication>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
