// SPDX-License-Identifier: MIT
#include "PasswordHash.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (!PasswordHash::initialise())
        return 1;
    return RUN_ALL_TESTS();
}
