// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dorvel
import Dorvel.Academy

// The academy's athletes, one at a time: first, previous, next and last, found by registration
// number or name, a new athlete, and the save.
UiPanel {
    id: root
    required property PanelAtletaAcademiaController ctrl

    objectName: "PanelAcademiaAtleta"
    model: root.ctrl.panel

    component NavButton: UiButton {
        Layout.fillWidth: true
        font.pixelSize: Theme.fontSmall
        Material.background: Theme.blueDark
    }
    component SearchButton: UiButton {
        Layout.preferredWidth: 92
        font.pixelSize: Theme.fontSmall
        Material.background: Theme.gold
        Material.foreground: Theme.text
    }

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PanelHeader {
            Layout.fillWidth: true
            backModel: root.ctrl.buttonBack
            title: "Atletas da academia"
            subtitle: root.ctrl.ifAcademia.text
        }

        // The way through the academy's list, always at hand.
        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Layout.topMargin: Theme.spacing / 2
            spacing: Theme.spacing / 2
            NavButton { objectName: "buttonPrimeiroAtleta"; model: root.ctrl.buttonPrimeiroAtleta }
            NavButton { objectName: "buttonAnteriorAtleta"; model: root.ctrl.buttonAnteriorAtleta }
            NavButton { objectName: "buttonProximoAtleta"; model: root.ctrl.buttonProximoAtleta }
            NavButton { objectName: "buttonUltimoAtleta"; model: root.ctrl.buttonUltimoAtleta }
        }

        QQC.ScrollView {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth

            ColumnLayout {
                width: scroll.availableWidth
                spacing: Theme.spacing / 2

                AthleteRecordForm {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    Layout.topMargin: Theme.spacing / 2
                    fields: root.ctrl.recordFields
                    registrationFirst: true
                    passwordCaption: root.ctrl.ifSenha.interactable ? "Senha inicial do novo atleta" : "Senha"
                    registrationActions: SearchButton {
                        objectName: "buttonLocalizaAtletaRegZenta"
                        model: root.ctrl.buttonLocalizaAtletaRegZenta
                    }
                    nameActions: SearchButton {
                        objectName: "buttonLocalizaAtletaNome"
                        model: root.ctrl.buttonLocalizaAtletaNome
                    }
                    identityActions: UiButton {
                        objectName: "buttonListaAtletas"
                        Layout.alignment: Qt.AlignRight
                        model: root.ctrl.buttonListaAtletas
                        flat: true
                        font.pixelSize: Theme.fontSmall
                        Material.foreground: Theme.blue
                    }
                }

                GridLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    Layout.bottomMargin: Theme.margin
                    columns: 2
                    columnSpacing: Theme.spacing / 2

                    Repeater {
                        model: [root.ctrl.buttonCapturarFoto, root.ctrl.buttonDetalhes]
                        delegate: UiButton {
                            required property var modelData
                            objectName: modelData.objectName
                            Layout.fillWidth: true
                            model: modelData
                            font.pixelSize: Theme.fontSmall
                            Material.background: Theme.blueDark
                            Material.foreground: Theme.white
                        }
                    }
                }
            }
        }

        // Save and new athlete stay in reach below the form.
        Rectangle {
            Layout.fillWidth: true
            implicitHeight: footerRow.implicitHeight + Theme.spacing
            color: Theme.surface
            Rectangle { width: parent.width; height: 1; color: Theme.outline }
            RowLayout {
                id: footerRow
                anchors.fill: parent
                anchors.leftMargin: Theme.margin
                anchors.rightMargin: Theme.margin
                anchors.topMargin: Theme.spacing / 2
                spacing: Theme.spacing / 2
                UiButton {
                    objectName: "buttonSalvarAtleta"
                    Layout.fillWidth: true
                    model: root.ctrl.buttonSalvarAtleta
                    font.bold: true
                }
                UiButton {
                    objectName: "buttonAdd"
                    Layout.fillWidth: true
                    model: root.ctrl.buttonAdd
                    Material.background: Theme.red
                }
            }
        }
    }
}
