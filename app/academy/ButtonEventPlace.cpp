// SPDX-License-Identifier: MIT
#include "ButtonEventPlace.h"

#include "AthleteRecords.h"

using namespace Qt::StringLiterals;

ButtonEventPlace::ButtonEventPlace(QObject *requests, QObject *parent)
    : Button(parent)
    , m_requests(requests)
    , m_label(new TextLabel(this))
{
    setObjectName(u"ButtonEventPlace"_s);
    m_label->setObjectName(u"Text"_s);
    connect(this, &Button::clicked, this, &ButtonEventPlace::OnClicked);
}

void ButtonEventPlace::OnClicked()
{
    loadPlaceData();
}

void ButtonEventPlace::loadPlaceData()
{
    AthleteRecords::open(AthleteRecords::ATUAL, registrationEventPlace.id,
                         m_requests ? m_requests.data() : this);
}
