// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dorvel
import Dorvel.Competition

// The result of a finished fight over the scoreboard: both athletes, each round's score, the
// penalties, the winner and how the fight was decided, and when.
Rectangle {
    id: root
    required property PanelJoyStickFichtController ctrl

    objectName: "fightResult"
    color: Theme.background

    MouseArea { anchors.fill: parent }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QQC.ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            clip: true

            ColumnLayout {
                width: parent.width
                spacing: Theme.spacing

                Text {
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.margin
                    horizontalAlignment: Text.AlignHCenter
                    text: "Resultado da luta"
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    color: Theme.text
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    implicitHeight: winnerColumn.implicitHeight + 2 * Theme.margin
                    radius: Theme.radius
                    color: Theme.gold
                    ColumnLayout {
                        id: winnerColumn
                        anchors.fill: parent
                        anchors.margins: Theme.margin
                        spacing: 4
                        Text {
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            text: "Vencedor"
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            color: Theme.text
                            font.pixelSize: Theme.fontSmall
                        }
                        UiLabel {
                            objectName: "txResultadoVencedor"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            model: root.ctrl.txResultadoVencedor
                            font.pixelSize: Theme.fontHeading
                            font.bold: true
                        }
                        UiLabel {
                            objectName: "txResultadoDecisao"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            model: root.ctrl.txResultadoDecisao
                            font.pixelSize: Theme.fontBody
                        }
                        UiLabel {
                            objectName: "txResultadoDataHora"
                            Layout.fillWidth: true
                            horizontalAlignment: Text.AlignHCenter
                            model: root.ctrl.txResultadoDataHora
                            font.pixelSize: Theme.fontSmall
                        }
                    }
                }

                // Names over the rounds: blue left, red right, as on the board. The rounds sit in a
                // plain column: a repeater inside a grid layout outlives its items when the rounds
                // change while the screen is hidden.
                RowLayout {
                    objectName: "resultNames"
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    spacing: Theme.spacing / 2
                    Text {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: "Azul\n" + (root.ctrl.txNomeAtletaAzul?.text ?? "")
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        color: Theme.blue
                        font.pixelSize: Theme.fontBody
                        font.bold: true
                    }
                    Text {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        horizontalAlignment: Text.AlignHCenter
                        wrapMode: Text.WordWrap
                        text: "Vermelho\n" + (root.ctrl.txNomeAtletaVermelho?.text ?? "")
                        Accessible.role: Accessible.StaticText
                        Accessible.name: text
                        color: Theme.red
                        font.pixelSize: Theme.fontBody
                        font.bold: true
                    }
                }
                Column {
                    objectName: "resultRounds"
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    spacing: 4
                    Repeater {
                        model: root.ctrl.resultadosRounds
                        delegate: Text {
                            required property var modelData
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            width: parent.width
                            wrapMode: Text.WordWrap
                            color: Theme.text
                            font.pixelSize: Theme.fontBody
                            text: modelData.rotulo + ":  " + modelData.azul + " x " + modelData.vermelho
                                  + "   (faltas " + modelData.faltasAzul + " x " + modelData.faltasVermelho + ")"
                                  + (modelData.vencedor !== "" ? "  → " + modelData.vencedor : "")
                                  + (modelData.decisao !== "" ? ", " + modelData.decisao : "")
                        }
                    }
                }
                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    spacing: Theme.spacing / 2
                    UiLabel {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        horizontalAlignment: Text.AlignHCenter
                        model: root.ctrl.txAzulFaltas
                        Accessible.name: "Azul, " + text
                        font.pixelSize: Theme.fontSmall
                    }
                    UiLabel {
                        Layout.fillWidth: true
                        Layout.preferredWidth: 1
                        horizontalAlignment: Text.AlignHCenter
                        model: root.ctrl.txVermelhoFaltas
                        Accessible.name: "Vermelho, " + text
                        font.pixelSize: Theme.fontSmall
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.margin
            spacing: Theme.spacing
            UiButton {
                objectName: "btVerPlacar"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                model: root.ctrl.btVerPlacar
                Material.background: Theme.surface
                Material.foreground: Theme.blue
                Accessible.name: "Ver o placar"
            }
            UiButton {
                objectName: "btNovaLuta"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                model: root.ctrl.btNovaLuta
                Accessible.name: "Nova luta com os mesmos atletas e regras"
            }
        }
    }
}
