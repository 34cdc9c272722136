// SPDX-License-Identifier: MIT
#pragma once

#include "Behaviour.h"

// The third component of the service object; it carries the SMS confirmation operations.
class GenericAPI : public Behaviour
{
    Q_OBJECT
public:
    explicit GenericAPI(QObject *parent = nullptr);
    ~GenericAPI() override;

    static GenericAPI *Instance;
};
