// SPDX-License-Identifier: MIT
#include "ButtonSong.h"

ButtonSong::ButtonSong(Button *button, QObject *parent)
    : QObject(parent)
    , m_button(button)
{
    if (m_button)
        connect(m_button, &Button::clicked, this, &ButtonSong::OnClicked);
}

void ButtonSong::OnClicked()
{
    if (m_button)
        m_button->setInteractable(false);
    votar();
}
