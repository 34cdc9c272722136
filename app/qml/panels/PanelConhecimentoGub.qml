// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dorvel
import Dorvel.Ui

// What the athlete must know at his current belt, as the federation publishes it.
UiPanel {
    id: root
    required property PanelController ctrl

    objectName: "PanelConhecimentoGub"
    model: root.ctrl.panel

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        Rectangle {
            Layout.fillWidth: true
            Layout.preferredHeight: heading.implicitHeight + 2 * Theme.margin
            color: Theme.surface

            ColumnLayout {
                id: heading
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                anchors.margins: Theme.margin
                spacing: 2
                Text {
                    text: "Conhecimento exigido"
                    color: Theme.muted
                    font.pixelSize: Theme.fontSmall
                }
                UiLabel {
                    objectName: "txFaixa"
                    Layout.fillWidth: true
                    model: root.ctrl.txFaixa
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                    color: Theme.blue
                }
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 3
                color: Theme.gold
            }
        }

        QQC.ScrollView {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth

            Rectangle {
                width: scroll.availableWidth - 2 * Theme.margin
                x: Theme.margin
                y: Theme.margin
                implicitHeight: body.implicitHeight + 2 * Theme.margin
                height: implicitHeight + Theme.margin
                color: "transparent"

                Rectangle {
                    anchors.fill: parent
                    anchors.bottomMargin: Theme.margin
                    radius: Theme.radius
                    color: Theme.surface
                    border.color: "#dfe4ef"
                }
                UiLabel {
                    id: body
                    objectName: "conhecimento"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: parent.top
                    anchors.margins: Theme.margin
                    model: root.ctrl.conhecimento
                    lineHeight: 1.3
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.margin
            spacing: Theme.spacing

            UiButton {
                objectName: "buttonBack"
                Layout.fillWidth: true
                model: root.ctrl.buttonBack
                Material.background: Theme.surface
                Material.foreground: Theme.blue
            }
            UiButton {
                objectName: "buttonCapturarFoto"
                Layout.fillWidth: true
                model: root.ctrl.buttonCapturarFoto
                Material.background: Theme.blueDark
            }
        }
    }
}
