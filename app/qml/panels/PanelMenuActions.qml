// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dorvel
import Dorvel.Ui

// The menu: the login, and the federation's top-10 events, each opening its page in the browser.
UiPanel {
    id: root
    required property PanelMenuActionsController ctrl

    objectName: "PanelMenuActions"
    model: root.ctrl.panel

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spacing

        Text {
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Layout.fillWidth: true
            text: "Bem-vindo"
            color: Theme.blue
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Layout.fillWidth: true
            text: "Atletas, academias e árbitros: entre com o seu registro."
            color: Theme.muted
            font.pixelSize: Theme.fontBody
            wrapMode: Text.WordWrap
        }

        // Who is logged in on this device, and the way out.
        RowLayout {
            Layout.fillWidth: true
            visible: root.ctrl.buttonSair.visible
            spacing: Theme.spacing
            UiLabel {
                objectName: "txUsuarioLogado"
                Layout.fillWidth: true
                model: root.ctrl.txUsuarioLogado
                font.bold: true
            }
            UiButton {
                objectName: "buttonSair"
                model: root.ctrl.buttonSair
                Material.background: Theme.surface
                Material.foreground: Theme.red
            }
        }

        UiButton {
            objectName: "buttonAccessPanelLogin"
            Layout.fillWidth: true
            model: root.ctrl.buttonAccessPanelLogin
        }
        UiButton {
            objectName: "buttonEventoMusical"
            Layout.fillWidth: true
            model: root.ctrl.buttonEventoMusical
            Material.background: Theme.surface
            Material.foreground: Theme.blue
        }
        UiButton {
            objectName: "buttonTocarEvento"
            Layout.fillWidth: true
            model: root.ctrl.buttonTocarEvento
            Material.background: Theme.surface
            Material.foreground: Theme.blue
        }

        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacing
            text: "Próximos eventos"
            color: Theme.text
            font.pixelSize: Theme.fontLarge
            font.bold: true
        }

        // While the events are on their way: a turning ring and a line of text.
        RowLayout {
            Layout.fillWidth: true
            visible: root.ctrl.txEventsLoading.visible
            spacing: Theme.spacing
            Rectangle {
                objectName: "spinner"
                property RotateObject model: root.ctrl.spinner
                Layout.preferredWidth: 28
                Layout.preferredHeight: 28
                radius: 14
                color: "transparent"
                border.width: 4
                border.color: Theme.blue
                rotation: model.rotation.z
                Rectangle {
                    width: 10
                    height: 10
                    radius: 5
                    color: Theme.gold
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    anchors.topMargin: -3
                }
            }
            UiLabel {
                objectName: "txEventsLoading"
                Layout.fillWidth: true
                model: root.ctrl.txEventsLoading
                color: Theme.muted
            }
        }

        QQC.ScrollView {
            objectName: "scrollViewContent"
            property ListContainer model: root.ctrl.scrollViewContent
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: model.visible
            contentWidth: availableWidth
            clip: true

            Column {
                width: parent.width
                spacing: Theme.spacing / 2

                Repeater {
                    // Each event's button with the label it shows, paired here: a delegate
                    // reads only what its model entry holds.
                    model: {
                        const rows = root.ctrl.scrollViewContent.rows
                        let entries = []
                        for (let i = 0; i < rows.length; ++i)
                            entries.push({ button: rows[i], label: root.ctrl.eventLabel(i) })
                        return entries
                    }
                    delegate: UiButton {
                        id: eventButton
                        required property var modelData
                        objectName: eventButton.modelData.button.objectName
                        width: parent.width
                        model: eventButton.modelData.button
                        Material.background: Theme.surface
                        contentItem: UiLabel {
                            objectName: "Text"
                            model: eventButton.modelData.label
                            color: Theme.blue
                            font.pixelSize: Theme.fontBody
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.Wrap
                        }
                    }
                }
            }
        }
        Item {
            Layout.fillHeight: true
            visible: !root.ctrl.scrollViewContent.visible
        }
    }
}
