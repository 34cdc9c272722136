// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dorvel
import Dorvel.Ui

// Fight scoreboard for a referee table: blue on the left, red on the right, digits large enough
// to read from a few metres, the round, and the clock on the timer button (press to pause). In
// portrait each side stacks its score over its buttons; in landscape they sit side by side. On
// a desktop the keys of the help overlay press the buttons.
UiPanel {
    id: root
    required property PanelController ctrl

    readonly property bool landscape: width > height
    readonly property bool dialogOpen: OverlayState.dialogs.length > 0
    readonly property bool keysEnabled: root.visible && !root.dialogOpen
    property bool helpVisible: false

    objectName: "PanelJoystickFight"
    model: root.ctrl.panel
    color: "#10131c"

    // One athlete's half: name, score, and the five scoring buttons.
    component Side: Rectangle {
        id: side
        property color sideColor
        property TextLabel nameLabel
        property TextLabel scoreLabel
        property var buttons: []
        property var keys: []
        property string prefix

        color: Qt.darker(side.sideColor, 1.6)
        radius: Theme.radius

        GridLayout {
            anchors.fill: parent
            anchors.margins: Theme.spacing / 2
            columns: root.landscape ? 2 : 1
            columnSpacing: Theme.spacing / 2
            rowSpacing: Theme.spacing / 2

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                spacing: 0
                UiLabel {
                    objectName: side.prefix + "Nome"
                    Layout.fillWidth: true
                    horizontalAlignment: Text.AlignHCenter
                    model: side.nameLabel
                    color: Theme.white
                    wrapMode: Text.NoWrap
                    font.pixelSize: Theme.fontLarge
                    font.bold: true
                    elide: Text.ElideRight
                }
                UiLabel {
                    id: score
                    objectName: side.prefix + "Placar"
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    model: side.scoreLabel
                    color: Theme.white
                    wrapMode: Text.NoWrap
                    font.bold: true
                    font.pixelSize: Math.max(40, Math.min(width * 0.55, height * 0.8))
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 32
                }
            }

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                spacing: Theme.spacing / 2
                Repeater {
                    model: side.buttons
                    delegate: UiButton {
                        id: scoring
                        required property var modelData
                        required property int index
                        objectName: modelData.objectName
                        Layout.fillWidth: true
                        Layout.fillHeight: true
                        Layout.minimumHeight: root.landscape ? 32 : Theme.controlHeight
                        model: modelData
                        Material.background: index === 4 ? Qt.darker(side.sideColor, 1.3) : side.sideColor
                        contentItem: Text {
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            wrapMode: Text.WordWrap
                            color: Theme.white
                            font.pixelSize: Theme.fontBody
                            font.bold: true
                            text: scoring.modelData.text
                                  + (Qt.platform.os === "android" || Qt.platform.os === "ios"
                                     ? "" : " [" + side.keys[scoring.index] + "]")
                        }
                    }
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing / 2
        spacing: Theme.spacing / 2

        RowLayout {
            Layout.fillWidth: true
            UiButton {
                objectName: "btBack"
                model: root.ctrl.btBack
                flat: true
                Material.foreground: Theme.white
            }
            UiLabel {
                objectName: "txRound"
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                model: root.ctrl.txRound
                text: "ROUND " + (root.ctrl.txRound?.text ?? "")
                wrapMode: Text.NoWrap
                color: Theme.gold
                font.pixelSize: Theme.fontHeading
                font.bold: true
            }
            QQC.Button {
                objectName: "buttonHelp"
                visible: Qt.platform.os !== "android" && Qt.platform.os !== "ios"
                text: "?"
                flat: true
                Material.foreground: Theme.white
                onClicked: root.helpVisible = !root.helpVisible
            }
        }

        UiButton {
            id: timer
            objectName: "timerCountDown"
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Math.min(root.width * 0.6, 320)
            Layout.preferredHeight: root.landscape ? Math.max(56, root.height * 0.15) : Math.max(96, root.height * 0.14)
            model: root.ctrl.timerCountDown
            Material.background: root.ctrl.ehPausa ? Theme.gold : (root.ctrl.ehIntervalo ? Theme.muted : Theme.blueDark)
            contentItem: Column {
                UiLabel {
                    objectName: "txContadorBotao"
                    anchors.horizontalCenter: parent.horizontalCenter
                    model: root.ctrl.txContadorBotao
                    color: Theme.white
                    wrapMode: Text.NoWrap
                    font.bold: true
                    font.pixelSize: timer.height * 0.55
                }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: root.ctrl.ehPausa ? "PAUSA" : (root.ctrl.ehIntervalo ? "INTERVALO" : "")
                    color: Theme.white
                    font.pixelSize: Theme.fontSmall
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.spacing / 2
            Side {
                objectName: "sideAzul"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                prefix: "txAzul"
                sideColor: Theme.blue
                nameLabel: root.ctrl.txNomeAtletaAzul
                scoreLabel: root.ctrl.txAzulPlacar
                buttons: [root.ctrl.btAzulSoco, root.ctrl.btAzulChuteMeio, root.ctrl.btAzulChuteGiratorioMeio,
                          root.ctrl.btAzulChuteGiratorioCabeca, root.ctrl.btAzulFalta]
                keys: ["1", "2", "3", "4", "5"]
            }
            Side {
                objectName: "sideVermelho"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                prefix: "txVermelho"
                sideColor: Theme.red
                nameLabel: root.ctrl.txNomeAtletaVermelho
                scoreLabel: root.ctrl.txVermelhoPlacar
                buttons: [root.ctrl.btVermelhoSoco, root.ctrl.btVermelhoChuteMeio,
                          root.ctrl.btVermelhoChuteGiratorioMeio, root.ctrl.btVermelhoChuteGiratorioCabeca,
                          root.ctrl.btVermelhoFalta]
                keys: ["6", "7", "8", "9", "0"]
            }
        }
    }

    // Desktop keys: the same order as the buttons, blue 1-5, red 6-0.
    Repeater {
        model: [
            { key: "1", button: root.ctrl.btAzulSoco }, { key: "2", button: root.ctrl.btAzulChuteMeio },
            { key: "3", button: root.ctrl.btAzulChuteGiratorioMeio },
            { key: "4", button: root.ctrl.btAzulChuteGiratorioCabeca }, { key: "5", button: root.ctrl.btAzulFalta },
            { key: "6", button: root.ctrl.btVermelhoSoco }, { key: "7", button: root.ctrl.btVermelhoChuteMeio },
            { key: "8", button: root.ctrl.btVermelhoChuteGiratorioMeio },
            { key: "9", button: root.ctrl.btVermelhoChuteGiratorioCabeca },
            { key: "0", button: root.ctrl.btVermelhoFalta },
            { key: "Space", button: root.ctrl.timerCountDown }, { key: "Esc", button: root.ctrl.btBack }
        ]
        delegate: Item {
            required property var modelData
            Shortcut {
                sequence: modelData.key
                enabled: root.keysEnabled
                onActivated: modelData.button.click()
            }
        }
    }
    Shortcut {
        sequences: ["F1", "?"]
        enabled: root.visible
        onActivated: root.helpVisible = !root.helpVisible
    }

    Rectangle {
        objectName: "helpOverlay"
        anchors.fill: parent
        visible: root.helpVisible
        color: Theme.scrim

        MouseArea { anchors.fill: parent; onClicked: root.helpVisible = false }

        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.margin, 420)
            height: helpText.implicitHeight + 2 * Theme.margin
            radius: Theme.radius
            color: Theme.surface
            Text {
                id: helpText
                anchors.fill: parent
                anchors.margins: Theme.margin
                color: Theme.text
                font.pixelSize: Theme.fontBody
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                text: "Teclas do placar\n\n"
                      + "Azul: 1 Soco · 2 Chute no meio · 3 Giratório no meio · 4 Giratório na cabeça · 5 Falta\n\n"
                      + "Vermelho: 6 Soco · 7 Chute no meio · 8 Giratório no meio · 9 Giratório na cabeça · 0 Falta\n\n"
                      + "Espaço: pausa / continua\nEsc: voltar\nF1 ou ?: esta ajuda"
            }
        }
    }
}
