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

    anchors.fill: parent
    visible: root.dialog ? !root.dialog.closed : false
    // Later, not at once: the dialog is made while the overlay's list is being rebuilt, and
    // taking the focus ends the editing of a field, whose check may open a dialog of its own;
    // that must not change the list in the middle of its own rebuilding.
    // The timer dies with the dialog, so a dialog gone meanwhile takes nothing.
    onVisibleChanged: if (visible) focusLater.restart()
    Component.onCompleted: if (visible) focusLater.restart()
    Timer {
        id: focusLater
        interval: 0
        onTriggered: if (root.visible) root.forceActiveFocus()
    }
    Keys.onPressed: (event) => {
        if ((event.key === Qt.Key_Return || event.key === Qt.Key_Enter) && okButton.visible
                && okButton.enabled)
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
                font.pixelSize: Theme.fontTitle
                font.bold: true
                color: Theme.blue
            }
            UiLabel {
                objectName: "textMessage"
                model: root.dialog?.textMessage ?? null
                Layout.fillWidth: true
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                Item { Layout.fillWidth: true }
                UiButton {
                    objectName: "buttonConfirmationFalse"
                    model: root.dialog?.buttonConfirmationFalse ?? null
                    text: root.dialog?.textButtonConfirmationFalse.text ?? ""
                    Material.background: Theme.red
                }
                UiButton {
                    objectName: "buttonConfirmationTrue"
                    model: root.dialog?.buttonConfirmationTrue ?? null
                    text: root.dialog?.textButtonConfirmationTrue.text ?? ""
                }
                UiButton {
                    objectName: "buttonClose"
                    model: root.dialog?.buttonClose ?? null
                    Material.background: Theme.muted
                }
                UiButton {
                    id: okButton
                    objectName: "buttonOk"
                    model: root.dialog?.buttonOk ?? null
                    text: root.dialog?.textButtonOk.text ?? ""
                }
            }
        }
    }
}
