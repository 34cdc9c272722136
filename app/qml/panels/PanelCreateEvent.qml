// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dorvel
import Dorvel.Music

// Music event creation, opened from the menu: name and create the event, search the phone for
// songs, send the list.
UiPanel {
    id: root
    required property PanelCreateEventController ctrl

    objectName: "PanelCreateEvent"
    model: root.ctrl.panel

    component Card: Rectangle {
        id: card
        default property alias content: column.data
        property string title
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        implicitHeight: column.implicitHeight + 2 * Theme.margin
        radius: Theme.radius
        color: Theme.surface
        border.color: Theme.outline
        ColumnLayout {
            id: column
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: Theme.spacing / 2
            Text {
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Layout.fillWidth: true
                text: card.title
                color: Theme.blue
                font.pixelSize: Theme.fontLarge
                font.bold: true
            }
        }
    }

    QQC.ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: scroll.availableWidth
            spacing: Theme.spacing

            Text {
                Accessible.role: Accessible.Heading
                Accessible.name: text
                Layout.fillWidth: true
                Layout.topMargin: Theme.margin
                Layout.leftMargin: Theme.margin
                text: "Criar evento musical"
                color: Theme.blue
                font.pixelSize: Theme.fontTitle
                font.bold: true
            }

            Card {
                title: "1. O evento"
                UiTextField {
                    objectName: "ifEventName"
                    Accessible.name: "Nome do evento"
                    Layout.fillWidth: true
                    model: root.ctrl.ifEventName
                }
                UiButton {
                    objectName: "buttonCreateEvent"
                    Layout.fillWidth: true
                    model: root.ctrl.buttonCreateEvent
                }
            }

            Card {
                title: "2. As músicas do aparelho"
                UiToggle {
                    objectName: "tgInserirPath"
                    Layout.fillWidth: true
                    model: root.ctrl.tgInserirPath
                }
                UiTextField {
                    objectName: "ifPathSongs"
                    Accessible.name: "Pasta das músicas"
                    Layout.fillWidth: true
                    model: root.ctrl.ifPathSongs
                    enabled: !root.ctrl.tgInserirPath.isOn
                    inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText | Qt.ImhUrlCharactersOnly
                }
                UiButton {
                    objectName: "buttonSearchSong"
                    Layout.fillWidth: true
                    model: root.ctrl.buttonSearchSong
                }
                UiLabel {
                    objectName: "textCurrentFolder"
                    Layout.fillWidth: true
                    model: root.ctrl.textCurrentFolder
                    color: Theme.muted
                    font.pixelSize: Theme.fontSmall
                    wrapMode: Text.WrapAnywhere
                }
                RowLayout {
                    Layout.fillWidth: true
                    UiLabel {
                        objectName: "txTotalMusicasEnviadas"
                        Layout.fillWidth: true
                        model: root.ctrl.txTotalMusicasEnviadas
                    }
                    UiLabel {
                        objectName: "txTotalSongs"
                        model: root.ctrl.txTotalSongs
                        color: Theme.blue
                        font.pixelSize: Theme.fontHeading
                        font.bold: true
                    }
                }
                UiLabel {
                    objectName: "txMusicasEncontradas"
                    Layout.fillWidth: true
                    model: root.ctrl.txMusicasEncontradas
                    color: Theme.muted
                    font.pixelSize: Theme.fontSmall
                }
            }

            Card {
                title: "3. Enviar ao evento"
                UiButton {
                    objectName: "buttonSendSong"
                    Layout.fillWidth: true
                    model: root.ctrl.buttonSendSong
                    Material.background: Theme.gold
                    Material.foreground: Theme.text
                }
                UiLabel {
                    objectName: "txMusicasEnviadas"
                    Layout.fillWidth: true
                    model: root.ctrl.txMusicasEnviadas
                }
            }

            UiButton {
                objectName: "buttonBack"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                Layout.bottomMargin: Theme.margin
                model: root.ctrl.buttonBack
                flat: true
                Material.foreground: Theme.blue
            }
        }
    }
}
