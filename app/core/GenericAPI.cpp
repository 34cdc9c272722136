// SPDX-License-Identifier: MIT
#include "GenericAPI.h"

GenericAPI *GenericAPI::Instance = nullptr;

GenericAPI::GenericAPI(QObject *parent)
    : Behaviour(parent)
{
    Instance = this;
}

GenericAPI::~GenericAPI()
{
    if (Instance == this)
        Instance = nullptr;
}
