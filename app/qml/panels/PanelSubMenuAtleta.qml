// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dorvel
import Dorvel.Ui

// The current athlete record, read-only, in three groups.
UiPanel {
    id: root
    required property PanelController ctrl

    objectName: "PanelSubMenuAtleta"
    model: root.ctrl.panel

    // One titled card of label/value rows; `rows` lists [caption, model name] pairs.
    component DetailsCard: Rectangle {
        id: card
        property string title
        property var rows: []

        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        implicitHeight: cardColumn.implicitHeight + 2 * Theme.spacing
        radius: Theme.radius
        color: Theme.surface
        border.color: "#dfe4ef"

        ColumnLayout {
            id: cardColumn
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.margins: Theme.spacing
            spacing: Theme.spacing / 2

            Text {
                text: card.title
                color: Theme.blue
                font.pixelSize: Theme.fontSmall
                font.bold: true
                font.letterSpacing: 1
            }
            Repeater {
                model: card.rows
                delegate: ColumnLayout {
                    required property var modelData
                    Layout.fillWidth: true
                    spacing: 0
                    Text {
                        text: modelData[0]
                        color: Theme.muted
                        font.pixelSize: Theme.fontSmall
                    }
                    UiLabel {
                        objectName: modelData[1]
                        Layout.fillWidth: true
                        model: root.ctrl[modelData[1]]
                    }
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        QQC.ScrollView {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth

            ColumnLayout {
                width: scroll.availableWidth
                spacing: Theme.spacing

                ColumnLayout {
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.margin
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    spacing: 2
                    UiLabel {
                        objectName: "txNome"
                        Layout.fillWidth: true
                        model: root.ctrl.txNome
                        font.pixelSize: Theme.fontTitle
                        font.bold: true
                        color: Theme.blue
                    }
                    RowLayout {
                        spacing: Theme.spacing / 2
                        UiLabel {
                            objectName: "txRegZenta"
                            model: root.ctrl.txRegZenta
                            color: Theme.muted
                        }
                        Rectangle {
                            Layout.preferredWidth: tipo.implicitWidth + Theme.spacing
                            Layout.preferredHeight: tipo.implicitHeight + 4
                            radius: height / 2
                            color: Theme.gold
                            UiLabel {
                                id: tipo
                                objectName: "txTipo"
                                anchors.centerIn: parent
                                model: root.ctrl.txTipo
                                font.pixelSize: Theme.fontSmall
                                font.bold: true
                                color: Theme.blueDark
                            }
                        }
                    }
                }

                DetailsCard {
                    title: "FILIAÇÃO"
                    rows: [["Academia", "txAcademia"], ["Faixa", "txFaixa"], ["Graduação", "txGrau"],
                           ["Anuidade", "txAnuidade"], ["Carência", "txCarencia"]]
                }
                DetailsCard {
                    title: "DADOS PESSOAIS"
                    rows: [["CPF", "txCpf"], ["Nascimento", "txNascimento"], ["Sexo", "txSexo"],
                           ["Peso", "txPeso"]]
                }
                DetailsCard {
                    Layout.bottomMargin: Theme.margin
                    title: "CONTATO"
                    rows: [["E-mail", "txEMail"], ["Celular", "txCelular"]]
                }
            }
        }

        UiButton {
            objectName: "buttonBack"
            Layout.fillWidth: true
            Layout.margins: Theme.margin
            model: root.ctrl.buttonBack
        }
    }
}
