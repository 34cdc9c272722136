// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dorvel
import Dorvel.Ui

// The academy's athletes, one at a time: first, previous, next and last, found by registration
// number or name, a new athlete, and the save.
UiPanel {
    id: root
    required property PanelController ctrl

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

                RowLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    Layout.topMargin: Theme.spacing / 2
                    spacing: Theme.spacing

                    Rectangle {
                        Layout.preferredWidth: 96
                        Layout.preferredHeight: 128
                        Layout.alignment: Qt.AlignTop
                        color: Theme.photoBackground
                        radius: Theme.radius
                        clip: true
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
                        spacing: 2
                        FormLabel { text: "Registro" }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: Theme.spacing / 2
                            UiTextField {
                                objectName: "ifRegZenta"
                                Accessible.name: "Registro"
                                Layout.fillWidth: true
                                model: root.ctrl.ifRegZenta
                                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                            }
                            SearchButton {
                                objectName: "buttonLocalizaAtletaRegZenta"
                                model: root.ctrl.buttonLocalizaAtletaRegZenta
                            }
                        }
                        FormLabel { text: "Nome" }
                        RowLayout {
                            Layout.fillWidth: true
                            spacing: Theme.spacing / 2
                            UiTextField {
                                objectName: "ifNome"
                                Accessible.name: "Nome"
                                Layout.fillWidth: true
                                model: root.ctrl.ifNome
                            }
                            SearchButton {
                                objectName: "buttonLocalizaAtletaNome"
                                model: root.ctrl.buttonLocalizaAtletaNome
                            }
                        }
                        UiButton {
                            objectName: "buttonListaAtletas"
                            Layout.alignment: Qt.AlignRight
                            model: root.ctrl.buttonListaAtletas
                            flat: true
                            font.pixelSize: Theme.fontSmall
                            Material.foreground: Theme.blue
                        }
                    }
                }

                GridLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    columns: 2
                    columnSpacing: Theme.spacing
                    rowSpacing: 2

                    FormLabel { text: "CPF" }
                    FormLabel { text: "Nascimento" }
                    UiMaskedTextField {
                        objectName: "ifCpfNumero"
                        Accessible.name: "CPF"
                        Layout.fillWidth: true
                        model: root.ctrl.ifCpfNumero
                        mask: root.ctrl.maskCpf
                    }
                    UiMaskedTextField {
                        objectName: "ifDTNascto"
                        Accessible.name: "Nascimento"
                        Layout.fillWidth: true
                        model: root.ctrl.ifDTNascto
                        mask: root.ctrl.maskDate
                    }

                    FormLabel { text: "Graduação" }
                    FormLabel { text: "Faixa" }
                    UiTextField { objectName: "ifGrau"; Accessible.name: "Graduação"; Layout.fillWidth: true; model: root.ctrl.ifGrau }
                    UiTextField { objectName: "ifFaixa"; Accessible.name: "Faixa"; Layout.fillWidth: true; model: root.ctrl.ifFaixa }

                    FormLabel { text: "Anuidade" }
                    FormLabel { text: "Carência" }
                    UiTextField { objectName: "ifAnuidade"; Accessible.name: "Anuidade"; Layout.fillWidth: true; model: root.ctrl.ifAnuidade }
                    UiTextField { objectName: "ifCarencia"; Accessible.name: "Carência"; Layout.fillWidth: true; model: root.ctrl.ifCarencia }

                    FormLabel { text: "Academia"; Layout.columnSpan: 2 }
                    UiTextField {
                        objectName: "ifAcademia"
                        Accessible.name: "Academia"
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        model: root.ctrl.ifAcademia
                    }

                    FormLabel { text: "E-mail"; Layout.columnSpan: 2 }
                    UiTextField {
                        objectName: "ifEMail"
                        Accessible.name: "E-mail"
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        model: root.ctrl.ifEMail
                        inputMethodHints: Qt.ImhEmailCharactersOnly
                    }

                    FormLabel { text: "Celular" }
                    FormLabel { text: "Peso (kg)" }
                    UiMaskedTextField {
                        objectName: "ifCelPhone"
                        Accessible.name: "Celular"
                        Layout.fillWidth: true
                        model: root.ctrl.ifCelPhone
                        mask: root.ctrl.maskCelPhone
                    }
                    UiTextField {
                        objectName: "ifPeso"
                        Accessible.name: "Peso (kg)"
                        Layout.fillWidth: true
                        model: root.ctrl.ifPeso
                        inputMethodHints: Qt.ImhDigitsOnly
                    }

                    FormLabel {
                        text: root.ctrl.ifSenha.interactable ? "Senha inicial do novo atleta" : "Senha"
                        Layout.columnSpan: 2
                    }
                    UiTextField {
                        objectName: "ifSenha"
                        Accessible.name: "Senha"
                        passwordLabel: "Senha"
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        model: root.ctrl.ifSenha
                        inputMethodHints: Qt.ImhHiddenText | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
                    }
                }

                Flow {
                    // The two choices side by side, one under the other when the text is large.
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    spacing: Theme.spacing
                    UiToggle { objectName: "tgMasc"; model: root.ctrl.tgMasc }
                    UiToggle { objectName: "tgFem"; model: root.ctrl.tgFem }
                }

                GridLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    Layout.bottomMargin: Theme.margin
                    columns: 2
                    columnSpacing: Theme.spacing / 2

                    Repeater {
                        model: ["buttonCapturarFoto", "buttonDetalhes"]
                        delegate: UiButton {
                            required property string modelData
                            objectName: modelData
                            Layout.fillWidth: true
                            model: root.ctrl[modelData]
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
            Rectangle { width: parent.width; height: 1; color: "#d9deea" }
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
