// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dorvel
import Dorvel.Events

// The referee's desk: the event and modality, the athlete found by registration number with his
// category, sex and weight, and the three records the referee makes for the event.
UiPanel {
    id: root
    required property PanelClassificacaoCtrl ctrl

    objectName: "PanelClassificacao"
    model: root.ctrl.panel

    component Section: Text {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        Accessible.role: Accessible.Heading
        Accessible.name: text
        Layout.topMargin: Theme.spacing / 2
        color: Theme.blue
        font.pixelSize: Theme.fontLarge
        font.bold: true
    }
    component Card: Rectangle {
        Layout.fillWidth: true
        color: Theme.surface
        radius: Theme.radius
        border.color: Theme.outlineLight
    }

    PanelHeader {
        id: header
        anchors { left: parent.left; right: parent.right; top: parent.top }
        title: "Mesa do árbitro"
    }

    QQC.ScrollView {
        id: scroll
        anchors { left: parent.left; right: parent.right; top: header.bottom; bottom: parent.bottom }
        contentWidth: availableWidth
        clip: true

        ColumnLayout {
            width: scroll.availableWidth - 2 * Theme.margin
            x: Theme.margin
            spacing: Theme.spacing / 2

            Section { text: "Evento" }
            UiDropdown { objectName: "ddEvento"; label: "Evento"; Layout.fillWidth: true; wrapText: true; model: root.ctrl.ddEvento }
            FormLabel { text: "Modalidade" }
            UiDropdown { objectName: "ddModalidade"; label: "Modalidade"; Layout.fillWidth: true; model: root.ctrl.ddModalidade }

            Section { text: "Filiado" }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing / 2
                UiTextField {
                    objectName: "idAtleta"
                    Accessible.name: "Registro do filiado"
                    Layout.fillWidth: true
                    model: root.ctrl.idAtleta
                    inputMethodHints: Qt.ImhNoPredictiveText | Qt.ImhUppercaseOnly
                }
                UiButton { objectName: "buttonLocalizar"; model: root.ctrl.buttonLocalizar }
            }
            UiButton {
                objectName: "buttonLerCarteirinha"
                Layout.fillWidth: true
                model: root.ctrl.buttonLerCarteirinha
                Material.background: Theme.blueDark
            }

            Card {
                Layout.preferredHeight: athleteRow.implicitHeight + 2 * Theme.spacing
                RowLayout {
                    id: athleteRow
                    anchors { fill: parent; margins: Theme.spacing }
                    spacing: Theme.spacing

                    Rectangle {
                        Layout.preferredWidth: 84
                        Layout.preferredHeight: 112
                        Layout.alignment: Qt.AlignTop
                        color: Theme.photoBackground
                        radius: Theme.radius
                        clip: true
                        Text {
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            anchors.centerIn: parent
                            visible: !root.ctrl.fotoAtleta.hasImage
                            text: "Sem foto"
                            color: Theme.muted
                            font.pixelSize: Theme.fontSmall
                        }
                        UiImage {
                            objectName: "fotoAtleta"
                            Accessible.name: "Foto do atleta"
                            anchors.fill: parent
                            model: root.ctrl.fotoAtleta
                            smooth: true
                        }
                    }
                    ColumnLayout {
                        Layout.fillWidth: true
                        Layout.alignment: Qt.AlignTop
                        spacing: 2
                        UiLabel {
                            objectName: "nomeUsuario"
                            Layout.fillWidth: true
                            model: root.ctrl.nomeUsuario
                            font.pixelSize: Theme.fontLarge
                            font.bold: true
                        }
                        Text {
                            Accessible.role: Accessible.StaticText
                            Accessible.name: text
                            Layout.fillWidth: true
                            wrapMode: Text.Wrap
                            visible: root.ctrl.nomeUsuario.text === ""
                            text: "Nenhum filiado carregado"
                            color: Theme.muted
                            font.pixelSize: Theme.fontBody
                        }
                        UiLabel {
                            objectName: "academia"
                            Layout.fillWidth: true
                            model: root.ctrl.academia
                            color: Theme.muted
                        }
                        RowLayout {
                            spacing: 4
                            Accessible.role: Accessible.StaticText
                            Accessible.name: "Anuidade: " + root.ctrl.anuidade.text
                            FormLabel { text: "Anuidade:" }
                            UiLabel { objectName: "anuidade"; Accessible.ignored: true; model: root.ctrl.anuidade; font.pixelSize: Theme.fontSmall }
                        }
                        FormLabel { text: "Nascimento" }
                        UiTextField { objectName: "dtNascto"; Accessible.name: "Nascimento"; Layout.fillWidth: true; model: root.ctrl.dtNascto }
                    }
                }
            }

            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: Theme.spacing
                rowSpacing: 2

                FormLabel { text: "Categoria" }
                FormLabel { text: "Sexo" }
                UiDropdown { objectName: "ddListaCategoria"; label: "Categoria"; Layout.fillWidth: true; model: root.ctrl.ddListaCategoria }
                UiDropdown { objectName: "ddSexo"; label: "Sexo"; Layout.fillWidth: true; model: root.ctrl.ddSexo }

                FormLabel { text: "Peso"; Layout.columnSpan: 2 }
                UiDropdown { objectName: "ddPeso"; label: "Peso"; Layout.fillWidth: true; model: root.ctrl.ddPeso }
                UiTextField {
                    objectName: "peso"
                    Accessible.name: "Peso (kg)"
                    Layout.fillWidth: true
                    model: root.ctrl.peso
                    inputMethodHints: Qt.ImhFormattedNumbersOnly
                }
            }

            UiButton {
                objectName: "buttonInscreverFiliado"
                Layout.fillWidth: true
                model: root.ctrl.buttonInscreverFiliado
            }
            UiButton {
                objectName: "buttonPesoOK"
                Layout.fillWidth: true
                model: root.ctrl.buttonPesoOK
                Material.background: Theme.blueDark
            }

            Section { text: "Classificação" }
            UiDropdown { objectName: "ddClassificacao"; label: "Classificação"; Layout.fillWidth: true; model: root.ctrl.ddClassificacao }
            UiButton {
                objectName: "buttonClassificacao"
                Layout.fillWidth: true
                model: root.ctrl.buttonClassificacao
                Material.background: Theme.gold
                Material.foreground: Theme.text
            }

            UiButton {
                objectName: "buttonBack"
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing
                Layout.bottomMargin: Theme.margin
                model: root.ctrl.buttonBack
                Material.background: Theme.surface
                Material.foreground: Theme.blue
            }
        }
    }
}
