// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "RegistrationSongList.h"

#include <QObject>
#include <QPointer>

// The button of one song row: pressing it takes a vote, once, so the row's own button goes off.
class ButtonSong : public QObject
{
    Q_OBJECT
public:
    explicit ButtonSong(Button *button, QObject *parent = nullptr);

    RegistrationSong registrationSong;

    Button *button() const { return m_button; }
    Q_INVOKABLE void OnClicked();

private:
    // Votes are not sent anywhere yet.
    void votar() { }

    QPointer<Button> m_button;
};
