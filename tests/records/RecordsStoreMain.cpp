// SPDX-License-Identifier: MIT
#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv); // the secure store's writes land through the event loop
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
