// SPDX-License-Identifier: MIT
#include "Behaviour.h"

#include "FrameLoop.h"

Behaviour::Behaviour(QObject *parent)
    : QObject(parent)
{
    if (auto *loop = FrameLoop::instance())
        loop->registerBehaviour(this);
}

Behaviour::~Behaviour() = default;
