// SPDX-License-Identifier: MIT
#include "ServiceObject.h"

#include "GenericAPI.h"
#include "TarnServicesAPI.h"
#include "TarnServicesMobileAPI.h"

ServiceObject::ServiceObject(QObject *parent)
    : QObject(parent)
{
    setObjectName(kName);
    // The order matters: the session component's start() uses the transport's slot.
    m_transport = new TarnServicesAPI(this);
    m_session = new TarnServicesMobileAPI(this);
    m_generic = new GenericAPI(this);
}
