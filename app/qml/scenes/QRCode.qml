// SPDX-License-Identifier: MIT
import QtQuick
import Dorvel

// The QR-reading scene: the camera's live picture in a viewfinder, what it read underneath, and
// the way back. Models are looked up with `?? null` so that a scene offering only the back button
// (the QML tests' stand-in) still loads cleanly.
Rectangle {
    id: root
    // A QRCodeScene in the app, a stand-in in the QML tests: both offer `controller`, which Scene
    // itself does not declare, so the scene is untyped here.
    required property var scene
    readonly property var ctrl: root.scene.controller

    objectName: "QRCode"
    anchors.fill: parent
    color: Theme.blueDark

    Text {
        Accessible.role: Accessible.Heading
        Accessible.name: text
        id: title
        anchors.top: parent.top
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.topMargin: Theme.margin * 2
        text: "Leitor de QR Code"
        color: Theme.white
        font.pixelSize: Theme.fontTitle
        font.bold: true
    }

    Rectangle {
        id: viewfinder
        objectName: "viewfinder"
        anchors.top: title.bottom
        anchors.topMargin: Theme.margin * 2
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - Theme.margin * 2
        height: width
        radius: Theme.radius
        color: Theme.viewfinder
        border.color: Theme.gold
        border.width: 3
        clip: true

        UiImage {
            objectName: "cameraPreview"
            Accessible.name: "Imagem da câmera"
            anchors.centerIn: parent
            width: parent.width - 2 * parent.border.width
            height: parent.height - 2 * parent.border.width
            fillMode: Image.PreserveAspectFit
            model: root.ctrl.cameraPreview ?? null
        }
    }

    UiLabel {
        objectName: "textResult"
        anchors.top: viewfinder.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Theme.margin
        horizontalAlignment: Text.AlignHCenter
        color: Theme.white
        font.pixelSize: Theme.fontLarge
        model: root.ctrl.textResult ?? null
    }

    UiButton {
        objectName: "buttonBack"
        anchors.left: parent.left
        anchors.bottom: parent.bottom
        anchors.margins: Theme.margin
        model: root.ctrl.buttonBack
        onClicked: root.ctrl.OnButtonBackClicked()
    }
}
