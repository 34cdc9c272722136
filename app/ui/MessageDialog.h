// SPDX-License-Identifier: MIT
#pragma once

#include "Button.h"
#include "ModelProperty.h"
#include "TextLabel.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <functional>

// One open message dialog: the models of the dialog template and the caller's callbacks. Made by
// MessageDialogCreator, drawn by the overlay layer above every panel, destroyed 0.1 s of scaled
// time after a button closed it.
class MessageDialog : public QObject
{
    Q_OBJECT
    // The QML view is the file MessageDialog.qml; the model goes by another name in QML.
    QML_NAMED_ELEMENT(MessageDialogModel)
    QML_UNCREATABLE("Made by MessageDialogCreator")
    DORVEL_MODEL(Button, buttonConfirmationTrue)
    DORVEL_MODEL(Button, buttonConfirmationFalse)
    DORVEL_MODEL(Button, buttonClose)
    DORVEL_MODEL(Button, buttonOk)
    Q_PROPERTY(TextLabel *textButtonConfirmationTrue READ textButtonConfirmationTrue CONSTANT)
    Q_PROPERTY(TextLabel *textButtonConfirmationFalse READ textButtonConfirmationFalse CONSTANT)
    Q_PROPERTY(TextLabel *textButtonOk READ textButtonOk CONSTANT)
    DORVEL_MODEL(TextLabel, textTitle)
    DORVEL_MODEL(TextLabel, textMessage)
    Q_PROPERTY(bool closed READ isClosed NOTIFY closedChanged)
public:
    using OnConfirmationTrue = std::function<void()>;
    using OnConfirmationFalse = std::function<void()>;
    using OnClickOk = std::function<void()>;
    using OnClickClose = std::function<void()>;

    static constexpr double kDestroyDelay = 0.1;

    explicit MessageDialog(QObject *parent = nullptr);
    ~MessageDialog() override;

    TextLabel *textButtonConfirmationTrue() const { return m_textButtonConfirmationTrue; }
    TextLabel *textButtonConfirmationFalse() const { return m_textButtonConfirmationFalse; }
    TextLabel *textButtonOk() const { return m_textButtonOk; }

    // Adding combines with what the dialog already holds: both run, the earlier first.
    void addOnConfirmationTrue(OnConfirmationTrue fn) { append(onConfirmationTrue, std::move(fn)); }
    void addOnConfirmationFalse(OnConfirmationFalse fn)
    {
        append(onConfirmationFalse, std::move(fn));
    }
    void addOnClickOk(OnClickOk fn) { append(onClickOk, std::move(fn)); }
    void addOnClickClose(OnClickClose fn) { append(onClickClose, std::move(fn)); }

    OnConfirmationTrue onConfirmationTrue;
    OnConfirmationFalse onConfirmationFalse;
    OnClickOk onClickOk;
    OnClickClose onClickClose;

    Q_INVOKABLE void OnButtonOkClicked();
    Q_INVOKABLE void OnButtonCloseClicked();
    Q_INVOKABLE void OnButtonConfirmationTrue();
    Q_INVOKABLE void OnButtonConfirmationFalse();

    // Restores the clock and schedules the destruction. A closed dialog is off the screen at once
    // and ignores further presses, so a double tap cannot run a callback twice.
    void Close();
    bool isClosed() const { return m_closed; }

Q_SIGNALS:
    void closedChanged(bool closed);

private:
    static void append(std::function<void()> &slot, std::function<void()> fn);
    void press(const std::function<void()> &callback);

    TextLabel *m_textButtonConfirmationTrue;
    TextLabel *m_textButtonConfirmationFalse;
    TextLabel *m_textButtonOk;
    bool m_closed = false;
};
