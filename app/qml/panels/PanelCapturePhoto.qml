// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dorvel
import Dorvel.Photo

// The athlete's photo: the camera's live picture with the square that becomes the photo, the
// capture, the change of camera (which also brings the live picture back after a capture) and
// the upload.
UiPanel {
    id: root
    required property PanelCapturePhotoController ctrl
    readonly property CameraController camera: root.ctrl.cameraController

    objectName: "PanelCapturePhoto"
    model: root.ctrl.panel

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spacing

        Text {
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Layout.fillWidth: true
            text: "Foto do atleta"
            color: Theme.blue
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Layout.fillWidth: true
            text: "Centralize o rosto no quadro e toque em \u201cTirar foto\u201d."
            color: Theme.muted
            font.pixelSize: Theme.fontSmall
            wrapMode: Text.WordWrap
        }

        Rectangle {
            id: viewport
            objectName: "cameraViewport"
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: Theme.cameraViewport
            radius: Theme.radius
            clip: true

            // The model sizes the frame as the camera's picture in pixels; here it is brought to
            // the viewport's size, turned frames measured the other way round.
            Item {
                id: fitted
                readonly property bool sideways: Math.round(Math.abs(frameView.rotation)) % 180 === 90
                readonly property real across: sideways ? frameView.height : frameView.width
                readonly property real down: sideways ? frameView.width : frameView.height
                anchors.centerIn: parent
                width: frameView.width
                height: frameView.height
                scale: across > 0 && down > 0
                       ? Math.min(viewport.width / across, viewport.height / down) : 1

                UiImage {
                    id: frameView
                    objectName: "photoFrame"
                    Accessible.name: "Imagem da câmera"
                    anchors.centerIn: parent
                    model: root.camera.photoFrame
                    smooth: true
                }
                // What the photo keeps: the picture's central square.
                Rectangle {
                    objectName: "photoGuide"
                    anchors.centerIn: parent
                    visible: frameView.visible && root.camera.photoFrame.hasImage
                    width: Math.min(frameView.width, frameView.height)
                    height: width
                    rotation: frameView.rotation
                    color: "transparent"
                    border.color: Theme.gold
                    border.width: 3 / Math.max(fitted.scale, 0.01)
                }
            }

            UiLabel {
                objectName: "txStatus"
                anchors.centerIn: parent
                width: parent.width - 2 * Theme.margin
                horizontalAlignment: Text.AlignHCenter
                model: root.camera.txStatus
                color: Theme.white
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            UiButton {
                objectName: "buttonChangeCamera"
                Layout.fillWidth: true
                model: root.ctrl.buttonChangeCamera
                Material.background: Theme.blueDark
            }
            UiButton {
                objectName: "buttonCapturePhoto"
                Layout.fillWidth: true
                model: root.ctrl.buttonCapturePhoto
                font.bold: true
                Material.background: Theme.red
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            UiButton {
                objectName: "buttonBack"
                Layout.fillWidth: true
                model: root.ctrl.buttonBack
                Material.background: Theme.surface
                Material.foreground: Theme.blue
            }
            UiButton {
                objectName: "buttonNext"
                Layout.fillWidth: true
                model: root.ctrl.buttonNext
            }
        }
    }
}
