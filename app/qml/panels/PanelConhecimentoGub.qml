// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dorvel
import Dorvel.Athletes

// What the athlete must know at his current belt, as the federation publishes it.
UiPanel {
    id: root
    required property PanelConhecimentoController ctrl

    objectName: "PanelConhecimentoGub"
    model: root.ctrl.panel

    // The belt's colours, drawn beside its name; a belt not listed gets no swatch.
    readonly property var beltColours: ({
        "Faixa Branca": [Theme.beltWhite, Theme.beltWhite],
        "Faixa Cinza": [Theme.beltGrey, Theme.beltGrey],
        "Faixa Amarela": [Theme.beltYellow, Theme.beltYellow],
        "Faixa Laranja": [Theme.beltOrange, Theme.beltOrange],
        "Faixa Verde": [Theme.beltGreen, Theme.beltGreen],
        "Faixa Roxa": [Theme.beltPurple, Theme.beltPurple],
        "Faixa Azul": [Theme.beltBlue, Theme.beltBlue],
        "Faixa Vermelha": [Theme.beltRed, Theme.beltRed],
        "Faixa Marrom": [Theme.beltBrown, Theme.beltBrown],
        "Faixa Vermelha e Preta": [Theme.beltRed, Theme.beltBlack],
        "Faixa Preta": [Theme.beltBlack, Theme.beltBlack]
    })
    readonly property var belt: root.beltColours[root.ctrl.txFaixa.text] ?? null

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
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    text: "Conhecimento exigido"
                    color: Theme.muted
                    font.pixelSize: Theme.fontSmall
                }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacing
                    UiLabel {
                        objectName: "txFaixa"
                        Layout.fillWidth: true
                        model: root.ctrl.txFaixa
                        font.pixelSize: Theme.fontTitle
                        font.bold: true
                        color: Theme.blue
                    }
                    Rectangle {
                        visible: root.belt !== null
                        Layout.preferredWidth: 72
                        Layout.preferredHeight: 16
                        radius: 3
                        clip: true
                        color: root.belt ? root.belt[0] : "transparent"
                        border.color: Theme.beltSwatchEdge
                        Rectangle {
                            anchors.right: parent.right
                            anchors.top: parent.top
                            anchors.bottom: parent.bottom
                            anchors.margins: 1
                            width: parent.width / 2 - 1
                            color: root.belt ? root.belt[1] : "transparent"
                        }
                    }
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
                    border.color: Theme.outlineLight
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
