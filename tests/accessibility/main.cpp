// SPDX-License-Identifier: MIT
// The accessibility test needs a real X display: the offscreen platform has no accessibility
// bridge. Without one (a plain ctest run outside xvfb-run) the tests skip instead of aborting.
#include "QmlHost.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QmlHost::prepareApplication();
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("tst_accessibility"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
