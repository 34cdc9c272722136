// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls.Material
import Dorvel
import Dorvel.Ui

// One message dialog over the whole window. The scrim takes every touch outside the card, so
// the dialog can only be left through its buttons. Which buttons show is the model's choice
// (OK, close, or confirmation layout). It takes the keyboard too: a key pressed while it is open
// must not reach a focused button behind it (Space would pause the scoreboard under "Intervalo").
FocusScope {
    id: root
    required property MessageDialogModel dialog

    // Where the keyboard (and a screen reader) was before the dialog opened: it goes back there
    // when the dialog closes.
    property Item returnFocusTo: null

    anchors.fill: parent
    visible: root.dialog ? !root.dialog.closed : false
    // The focus is taken later, not at once: the dialog is made while the overlay's list is
    // being rebuilt, and taking the focus ends the editing of a field, whose check may open a
    // dialog of its own; that must not change the list in the middle of its own rebuilding.
    // The timer dies with the dialog, so a dialog gone meanwhile takes nothing.
    onVisibleChanged: root.visible ? focusLater.restart() : root.giveFocusBack()
    Component.onCompleted: if (root.visible) focusLater.restart()
    // The overlay rebuilds its views whenever the list of dialogs changes; only a dialog that was
    // answered gives the focus back (a field given it back would end its editing again, and
    // its check open one more dialog).
    Component.onDestruction: if (!root.dialog || root.dialog.closed) root.giveFocusBack()
    Timer {
        id: focusLater
        interval: 0
        onTriggered: if (root.visible) root.takeFocus()
    }

    Accessible.role: Accessible.Dialog
    Accessible.name: root.dialog?.textTitle.text ?? ""
    Accessible.description: root.dialog?.textMessage.text ?? ""

    // The buttons on show, in the order they are drawn.
    readonly property var shownButtons: [noButton, yesButton, closeButton, okButton].filter(
        b => b.visible && b.enabled)

    // Whether the item is in a message (this one or another): the focus goes back to where the
    // user was, never to a dialog.
    function inDialog(item) {
        for (let p = item; p; p = p.parent) {
            if (p === root || p.objectName.startsWith("messageDialog"))
                return true
        }
        return false
    }
    function takeFocus() {
        const current = Window.window ? Window.window.activeFocusItem : null
        if (!root.returnFocusTo && current && !root.inDialog(current))
            root.returnFocusTo = current
        // The first button takes the focus, so a reader reads the dialog and where Enter goes.
        const first = okButton.visible ? okButton : root.shownButtons[0]
        if (first)
            first.forceActiveFocus(Qt.PopupFocusReason)
        else
            root.forceActiveFocus()
    }
    function giveFocusBack() {
        const target = root.returnFocusTo
        root.returnFocusTo = null
        if (target && target.visible && target.enabled)
            target.forceActiveFocus(Qt.OtherFocusReason)
    }
    // Tab stays among the dialog's buttons: what is behind it cannot be reached while it is open.
    function moveFocus(step) {
        const buttons = root.shownButtons
        if (buttons.length === 0)
            return
        let at = buttons.findIndex(b => b.activeFocus)
        at = (at + step + buttons.length) % buttons.length
        buttons[at].forceActiveFocus(Qt.TabFocusReason)
    }
    // Esc leaves by the way that does least: close, then "no", then the only button there is.
    function leave() {
        for (const b of [closeButton, noButton, okButton]) {
            if (b.visible && b.enabled) {
                b.clicked()
                return
            }
        }
    }

    Keys.onPressed: (event) => {
        if (event.key === Qt.Key_Tab)
            root.moveFocus(1)
        else if (event.key === Qt.Key_Backtab)
            root.moveFocus(-1)
        else if (event.key === Qt.Key_Escape)
            root.leave()
        else if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && okButton.visible
                 && okButton.enabled && !root.shownButtons.some(b => b.activeFocus && b !== okButton))
            okButton.clicked()
        event.accepted = true
    }

    Rectangle {
        anchors.fill: parent
        color: Theme.scrim
        MouseArea {
            anchors.fill: parent
            hoverEnabled: true
        }
    }

    Rectangle {
        id: card
        objectName: "dialogCard"
        anchors.centerIn: parent
        width: parent.width - 2 * Theme.margin * 2
        height: content.implicitHeight + 2 * Theme.margin
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.gold
        border.width: 2

        ColumnLayout {
            id: content
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.spacing

            UiLabel {
                objectName: "textTitle"
                model: root.dialog?.textTitle ?? null
                Layout.fillWidth: true
                // The dialog itself reads its title and message; the labels would repeat them.
                Accessible.ignored: true
                font.pixelSize: Theme.fontTitle
                font.bold: true
                color: Theme.blue
            }
            UiLabel {
                objectName: "textMessage"
                model: root.dialog?.textMessage ?? null
                Layout.fillWidth: true
                Accessible.ignored: true
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                Item { Layout.fillWidth: true }
                UiButton {
                    id: noButton
                    Keys.onTabPressed: root.moveFocus(1)
                    Keys.onBacktabPressed: root.moveFocus(-1)
                    objectName: "buttonConfirmationFalse"
                    model: root.dialog?.buttonConfirmationFalse ?? null
                    text: root.dialog?.textButtonConfirmationFalse.text ?? ""
                    Material.background: Theme.red
                }
                UiButton {
                    id: yesButton
                    Keys.onTabPressed: root.moveFocus(1)
                    Keys.onBacktabPressed: root.moveFocus(-1)
                    objectName: "buttonConfirmationTrue"
                    model: root.dialog?.buttonConfirmationTrue ?? null
                    text: root.dialog?.textButtonConfirmationTrue.text ?? ""
                }
                UiButton {
                    id: closeButton
                    Keys.onTabPressed: root.moveFocus(1)
                    Keys.onBacktabPressed: root.moveFocus(-1)
                    objectName: "buttonClose"
                    model: root.dialog?.buttonClose ?? null
                    Material.background: Theme.muted
                }
                UiButton {
                    id: okButton
                    Keys.onTabPressed: root.moveFocus(1)
                    Keys.onBacktabPressed: root.moveFocus(-1)
                    objectName: "buttonOk"
                    model: root.dialog?.buttonOk ?? null
                    text: root.dialog?.textButtonOk.text ?? ""
                }
            }
        }
    }
}
