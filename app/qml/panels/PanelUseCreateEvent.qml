// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dorvel
import Dorvel.Music

// Music event playback, opened from the menu: find the event, then play what the server says.
UiPanel {
    id: root
    required property PanelUseCreateEventController ctrl

    objectName: "PanelUseCreateEvent"
    model: root.ctrl.panel

    component Count: ColumnLayout {
        property alias label: caption.text
        default property alias content: holder.data
        Layout.fillWidth: true
        spacing: 0
        // Read as one line: "Tocadas: 3".
        Accessible.role: Accessible.StaticText
        Accessible.name: caption.text + ": " + (holder.children.length > 0 ? holder.children[0].text : "")
        Item {
            id: holder
            Layout.fillWidth: true
            implicitHeight: childrenRect.height
        }
        FormLabel { id: caption }
    }

    QQC.ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: scroll.availableWidth - 2 * Theme.margin
            x: Theme.margin
            spacing: Theme.spacing / 2

            Text {
                Accessible.role: Accessible.Heading
                Accessible.name: text
                Layout.fillWidth: true
                Layout.topMargin: Theme.margin
                text: "Tocar evento musical"
                color: Theme.blue
                font.pixelSize: Theme.fontTitle
                font.bold: true
            }
            Text {
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Layout.fillWidth: true
                text: "Entre com o nome do evento e o login de quem o criou."
                color: Theme.muted
                font.pixelSize: Theme.fontBody
                wrapMode: Text.WordWrap
            }

            FormLabel { text: "Evento" }
            UiTextField { objectName: "ifEventName"; Accessible.name: "Evento"; Layout.fillWidth: true; model: root.ctrl.ifEventName }
            FormLabel { text: "Login" }
            UiTextField {
                objectName: "ifLogin"
                Accessible.name: "Login"
                Layout.fillWidth: true
                model: root.ctrl.ifLogin
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            }
            FormLabel { text: "Senha" }
            UiTextField {
                objectName: "ifPassword"
                Accessible.name: "Senha"
                passwordLabel: "Senha"
                Layout.fillWidth: true
                model: root.ctrl.ifPassword
                inputMethodHints: Qt.ImhHiddenText | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                UiButton {
                    objectName: "buttonSearchPlaceServer"
                    Layout.fillWidth: true
                    model: root.ctrl.buttonSearchPlaceServer
                }
                UiButton {
                    objectName: "buttonDeleteEvent"
                    Layout.fillWidth: true
                    model: root.ctrl.buttonDeleteEvent
                    Material.background: Theme.red
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing
                Count {
                    label: "Músicas no evento"
                    UiLabel {
                        objectName: "txTotalSongs"
                        Accessible.ignored: true
                        model: root.ctrl.txTotalSongs
                        color: Theme.blue
                        font.pixelSize: Theme.fontHeading
                        font.bold: true
                    }
                }
                Count {
                    label: "Habilitadas"
                    UiLabel {
                        objectName: "txTotalSongsHabilitadas"
                        Accessible.ignored: true
                        model: root.ctrl.txTotalSongsHabilitadas
                        color: Theme.blue
                        font.pixelSize: Theme.fontHeading
                        font.bold: true
                    }
                }
                Count {
                    label: "Tocadas"
                    UiLabel {
                        objectName: "txCorrentSong"
                        Accessible.ignored: true
                        model: root.ctrl.txCorrentSong
                        color: Theme.goldText
                        font.pixelSize: Theme.fontHeading
                        font.bold: true
                    }
                }
            }

            Rectangle {
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing
                implicitHeight: nowPlaying.implicitHeight + 2 * Theme.margin
                radius: Theme.radius
                color: Theme.blue
                ColumnLayout {
                    id: nowPlaying
                    anchors.fill: parent
                    anchors.margins: Theme.margin
                    spacing: Theme.spacing / 2
                    Text {
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        text: "Tocando agora"
                        color: Theme.goldOnBlue
                        font.pixelSize: Theme.fontSmall
                        font.bold: true
                    }
                    UiLabel {
                        objectName: "txMusicasEnviadas"
                        Layout.fillWidth: true
                        model: root.ctrl.txMusicasEnviadas
                        color: Theme.textOnBlue
                        font.pixelSize: Theme.fontLarge
                        wrapMode: Text.Wrap
                    }
                    UiSlider {
                        objectName: "slideMusica"
                        Accessible.name: "Tempo da música"
                        Layout.fillWidth: true
                        model: root.ctrl.slideMusica
                        Material.accent: Theme.gold
                    }
                }
            }

            UiButton {
                objectName: "buttonPlayOnServer"
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing
                model: root.ctrl.buttonPlayOnServer
                Material.background: Theme.gold
                Material.foreground: Theme.text
            }
            UiButton {
                objectName: "buttonBack"
                Layout.fillWidth: true
                Layout.bottomMargin: Theme.margin
                model: root.ctrl.buttonBack
                flat: true
                Material.foreground: Theme.blue
            }
        }
    }
}
