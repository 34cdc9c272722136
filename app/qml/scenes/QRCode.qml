// SPDX-License-Identifier: MIT
import QtQuick
import Dorvel
import Dorvel.Ui

// The QR-reading scene. The reader's preview comes later; for now only the way back.
Rectangle {
    id: root
    // Its controller (the back button's owner) is `scene.controller`.
    required property Scene scene

    objectName: "QRCode"
    anchors.fill: parent
    color: Theme.blueDark

    Text {
        anchors.centerIn: parent
        text: "Leitor de QR Code"
        color: Theme.white
        font.pixelSize: Theme.fontTitle
    }

    UiButton {
        objectName: "buttonBack"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        model: root.scene.controller.buttonBack
        onClicked: root.scene.controller.OnButtonBackClicked()
    }
}
