// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dorvel
import Dorvel.Ui

// The athlete's own record: what the federation holds, the fields he may correct, and the ways
// to the photo, the belt knowledge, payments, details and the event desk.
UiPanel {
    id: root
    required property PanelController ctrl

    objectName: "PanelAtleta"
    model: root.ctrl.panel

    component FieldLabel: Text {
        color: Theme.muted
        font.pixelSize: Theme.fontSmall
    }

    QQC.ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: scroll.availableWidth
            spacing: Theme.spacing / 2

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: Theme.margin
                spacing: Theme.spacing

                Rectangle {
                    Layout.preferredWidth: 96
                    Layout.preferredHeight: 128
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
                    spacing: 2
                    FieldLabel { text: "Nome" }
                    UiTextField { objectName: "ifNome"; Accessible.name: "Nome"; Layout.fillWidth: true; model: root.ctrl.ifNome }
                    FieldLabel { text: "Registro" }
                    UiTextField { objectName: "ifRegZenta"; Accessible.name: "Registro"; Layout.fillWidth: true; model: root.ctrl.ifRegZenta }
                }
            }

            GridLayout {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                columns: 2
                columnSpacing: Theme.spacing
                rowSpacing: 2

                FieldLabel { text: "CPF" }
                FieldLabel { text: "Nascimento" }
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

                FieldLabel { text: "Graduação" }
                FieldLabel { text: "Faixa" }
                UiTextField { objectName: "ifGrau"; Accessible.name: "Graduação"; Layout.fillWidth: true; model: root.ctrl.ifGrau }
                UiTextField { objectName: "ifFaixa"; Accessible.name: "Faixa"; Layout.fillWidth: true; model: root.ctrl.ifFaixa }

                FieldLabel { text: "Anuidade" }
                FieldLabel { text: "Carência" }
                UiTextField { objectName: "ifAnuidade"; Accessible.name: "Anuidade"; Layout.fillWidth: true; model: root.ctrl.ifAnuidade }
                UiTextField { objectName: "ifCarencia"; Accessible.name: "Carência"; Layout.fillWidth: true; model: root.ctrl.ifCarencia }

                FieldLabel { text: "Academia"; Layout.columnSpan: 2 }
                UiTextField {
                    objectName: "ifAcademia"
                    Accessible.name: "Academia"
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    model: root.ctrl.ifAcademia
                }

                FieldLabel { text: "E-mail"; Layout.columnSpan: 2 }
                UiTextField {
                    objectName: "ifEMail"
                    Accessible.name: "E-mail"
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    model: root.ctrl.ifEMail
                    inputMethodHints: Qt.ImhEmailCharactersOnly
                }

                FieldLabel { text: "Celular" }
                FieldLabel { text: "Peso (kg)" }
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

                FieldLabel { text: "Senha"; Layout.columnSpan: 2 }
                UiTextField {
                    objectName: "ifSenha"
                    Accessible.name: "Senha"
                    passwordLabel: "Senha"
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    model: root.ctrl.ifSenha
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

            UiButton {
                objectName: "buttonSalvarAtleta"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                model: root.ctrl.buttonSalvarAtleta
            }

            GridLayout {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                Layout.bottomMargin: Theme.margin
                columns: 3
                columnSpacing: Theme.spacing / 2
                rowSpacing: Theme.spacing / 2

                Repeater {
                    model: ["buttonCapturarFoto", "buttonConhecimentoFaixa", "buttonCampeonato",
                            "buttonPayment", "buttonDetalhes", "buttonBack"]
                    delegate: UiButton {
                        required property string modelData
                        objectName: modelData
                        Layout.fillWidth: true
                        model: root.ctrl[modelData]
                        font.pixelSize: Theme.fontSmall
                        // The short captions, said in full to a reader.
                        Accessible.description: ({
                            buttonCapturarFoto: "Tirar uma nova foto do atleta",
                            buttonConhecimentoFaixa: "O conhecimento exigido para a faixa atual",
                            buttonCampeonato: "Mesa do árbitro dos campeonatos",
                            buttonPayment: "Pagamentos do atleta",
                            buttonDetalhes: "Eventos e graduações do atleta"
                        })[modelData] ?? ""
                        Material.background: modelData === "buttonBack" ? Theme.surface : Theme.blueDark
                        Material.foreground: modelData === "buttonBack" ? Theme.blue : Theme.white
                    }
                }
            }
        }
    }
}
