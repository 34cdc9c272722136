// SPDX-License-Identifier: MIT
#include "MessageDialog.h"

#include "FrameLoop.h"
#include "MessageDialogCreator.h"

#include <QPointer>

using namespace Qt::StringLiterals;

MessageDialog::MessageDialog(QObject *parent)
    : QObject(parent)
    , m_textButtonConfirmationTrue(new TextLabel(this))
    , m_textButtonConfirmationFalse(new TextLabel(this))
    , m_textButtonOk(new TextLabel(this))
{
    m_buttonClose->setText(u"Fechar"_s);

    // The template's state: confirmation buttons shown, the rest as the layouts decide.
    connect(m_buttonConfirmationTrue, &Button::clicked, this,
            &MessageDialog::OnButtonConfirmationTrue);
    connect(m_buttonConfirmationFalse, &Button::clicked, this,
            &MessageDialog::OnButtonConfirmationFalse);
    connect(m_buttonClose, &Button::clicked, this, &MessageDialog::OnButtonCloseClicked);
    connect(m_buttonOk, &Button::clicked, this, &MessageDialog::OnButtonOkClicked);
}

MessageDialog::~MessageDialog()
{
    // Dying unclosed (its scene went away under it) must not leave the clock stopped.
    if (!m_closed)
        MessageDialogCreator::dialogClosed(this);
    MessageDialogCreator::dialogDestroyed(this);
}

void MessageDialog::append(std::function<void()> &slot, std::function<void()> fn)
{
    if (!fn)
        return;
    if (!slot) {
        slot = std::move(fn);
        return;
    }
    slot = [first = std::move(slot), second = std::move(fn)] {
        first();
        second();
    };
}

void MessageDialog::press(const std::function<void()> &callback)
{
    if (m_closed)
        return;
    // The callback may load a scene, which deletes this dialog at the next frame, not now;
    // still, guard against a callback that deletes it directly.
    QPointer<MessageDialog> self(this);
    if (callback) {
        const auto copy = callback;
        copy();
    }
    if (self)
        Close();
}

void MessageDialog::OnButtonOkClicked()
{
    press(onClickOk);
}

void MessageDialog::OnButtonCloseClicked()
{
    press(onClickClose);
}

void MessageDialog::OnButtonConfirmationTrue()
{
    press(onConfirmationTrue);
}

void MessageDialog::OnButtonConfirmationFalse()
{
    press(onConfirmationFalse);
}

void MessageDialog::Close()
{
    if (m_closed)
        return;
    m_closed = true;
    Q_EMIT closedChanged(true);
    MessageDialogCreator::dialogClosed(this);
    if (auto *loop = FrameLoop::instance())
        loop->invokeAfter(kDestroyDelay, this, [this] { delete this; });
    else
        deleteLater();
}
