// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dorvel
import Dorvel.Academy

// The academy's home: its record with the four fields it may correct, and the ways to its
// athletes, payments and receipts.
UiPanel {
    id: root
    required property PanelAcademiaController ctrl

    objectName: "PanelAcademia"
    model: root.ctrl.panel

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PanelHeader {
            Layout.fillWidth: true
            backModel: root.ctrl.buttonBack
            title: root.ctrl.ifNomeFantasia.text !== "" ? root.ctrl.ifNomeFantasia.text : "Academia"
            subtitle: "Cadastro da academia na federação"
        }

        QQC.ScrollView {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth

            ColumnLayout {
                width: scroll.availableWidth
                spacing: Theme.spacing / 2

                UiButton {
                    objectName: "buttonAlunos"
                    Layout.fillWidth: true
                    Layout.margins: Theme.margin
                    Layout.bottomMargin: 0
                    model: root.ctrl.buttonAlunos
                    font.bold: true
                    Material.background: Theme.red
                }

                GridLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    columns: 2
                    columnSpacing: Theme.spacing
                    rowSpacing: 2

                    FormLabel { text: "Nome fantasia"; Layout.columnSpan: 2 }
                    UiTextField {
                        objectName: "ifNomeFantasia"
                        Accessible.name: "Nome fantasia"
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        model: root.ctrl.ifNomeFantasia
                    }

                    FormLabel { text: "CPF ou CNPJ" }
                    FormLabel { text: "Código" }
                    UiTextField {
                        objectName: "ifCpfCnpjNumero"
                        Accessible.name: "CPF ou CNPJ"
                        Layout.fillWidth: true
                        model: root.ctrl.ifCpfCnpjNumero
                        inputMethodHints: Qt.ImhPreferNumbers
                    }
                    UiTextField {
                        objectName: "ifId"
                        Accessible.name: "Código"
                        Layout.preferredWidth: 110
                        model: root.ctrl.ifId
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

                    FormLabel { text: "Telefone" }
                    FormLabel { text: "Última anuidade" }
                    UiMaskedTextField {
                        objectName: "ifCelPhone"
                        Accessible.name: "Telefone"
                        Layout.fillWidth: true
                        model: root.ctrl.ifCelPhone
                        mask: root.ctrl.maskCelPhone
                    }
                    UiTextField {
                        objectName: "ifAnuidade"
                        Accessible.name: "Última anuidade"
                        Layout.preferredWidth: 110
                        model: root.ctrl.ifAnuidade
                    }

                    FormLabel { text: "Vinculada a"; Layout.columnSpan: 2 }
                    UiTextField {
                        objectName: "ifAcademia"
                        Accessible.name: "Vinculada a"
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        model: root.ctrl.ifAcademia
                    }

                    FormLabel { text: "Tipo" }
                    FormLabel { text: "Site" }
                    UiTextField {
                        objectName: "ifTipoAcademia"
                        Accessible.name: "Tipo"
                        Layout.fillWidth: true
                        model: root.ctrl.ifTipoAcademia
                    }
                    UiTextField {
                        objectName: "ifWebSite"
                        Accessible.name: "Site"
                        Layout.fillWidth: true
                        model: root.ctrl.ifWebSite
                    }

                    FormLabel { text: "Latitude" }
                    FormLabel { text: "Longitude" }
                    UiTextField {
                        objectName: "ifLatidute"
                        Accessible.name: "Latitude"
                        Layout.fillWidth: true
                        model: root.ctrl.ifLatidute
                    }
                    UiTextField {
                        objectName: "ifLongitude"
                        Accessible.name: "Longitude"
                        Layout.fillWidth: true
                        model: root.ctrl.ifLongitude
                    }
                }

                UiButton {
                    objectName: "buttonSalvarAcademia"
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    Layout.topMargin: Theme.spacing / 2
                    model: root.ctrl.buttonSalvarAcademia
                }

                GridLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    Layout.bottomMargin: Theme.margin
                    columns: 2
                    columnSpacing: Theme.spacing / 2

                    Repeater {
                        model: [root.ctrl.buttonPayment, root.ctrl.buttonReceimentos]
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
    }
}
