// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "RegistrationEventList.h"
#include "TextLabel.h"

#include <QPointer>

// One row of the athlete search list: a button that carries its athlete's identifier and name
// and opens the athlete records at him.
class ButtonEventPlace : public Button
{
    Q_OBJECT
    Q_PROPERTY(TextLabel *label READ label CONSTANT)
public:
    // `requests` answers the row's request; it outlives the row, which the next search deletes.
    ButtonEventPlace(QObject *requests, QObject *parent);

    RegistrationEventPlace registrationEventPlace;

    TextLabel *label() const { return m_label; }

    void OnClicked();
    void loadPlaceData();

private:
    QPointer<QObject> m_requests;
    TextLabel *m_label;
};
