// SPDX-License-Identifier: MIT
#include "Reachability.h"

#include "CurrentInstance.h"

namespace {
CurrentInstance<Reachability> s_current;
}

Reachability::Reachability(QObject *parent)
    : QObject(parent)
{
    s_current.add(this);
}

Reachability::~Reachability()
{
    s_current.remove(this);
}

Reachability *Reachability::instance()
{
    return s_current.current();
}
