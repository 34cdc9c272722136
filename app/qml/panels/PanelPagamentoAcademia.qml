// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dorvel
import Dorvel.Academy

// The academy's payments: its annuity and monthly fees, and the ways to enrolments and athletes.
UiPanel {
    id: root
    required property PanelAcademiaPagController ctrl

    objectName: "PanelPagamentoAcademia"
    model: root.ctrl.panel

    ColumnLayout {
        anchors.fill: parent
        spacing: 0

        PanelHeader {
            Layout.fillWidth: true
            backModel: root.ctrl.buttonBack
            title: "Pagamentos da academia"
            subtitle: root.ctrl.ifNomeFantasia.text
        }

        QQC.ScrollView {
            id: scroll
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth

            ColumnLayout {
                width: scroll.availableWidth
                spacing: Theme.spacing / 2

                GridLayout {
                    Layout.fillWidth: true
                    Layout.margins: Theme.margin
                    Layout.bottomMargin: 0
                    columns: 2
                    columnSpacing: Theme.spacing
                    rowSpacing: 2

                    FormLabel { text: "Academia"; Layout.columnSpan: 2 }
                    UiTextField {
                        objectName: "ifNomeFantasia"
                        Accessible.name: "Academia"
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        model: root.ctrl.ifNomeFantasia
                    }

                    FormLabel { text: "Código" }
                    FormLabel { text: "Última anuidade" }
                    UiTextField { objectName: "ifId"; Accessible.name: "Código"; Layout.fillWidth: true; model: root.ctrl.ifId }
                    UiTextField { objectName: "ifAnuidade"; Accessible.name: "Última anuidade"; Layout.fillWidth: true; model: root.ctrl.ifAnuidade }

                    FormLabel { text: "Mensalidade"; Layout.columnSpan: 2 }
                    UiTextField {
                        objectName: "ifMensalidade"
                        Accessible.name: "Mensalidade"
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        model: root.ctrl.ifMensalidade
                    }
                }

                FormLabel {
                    Layout.leftMargin: Theme.margin
                    Layout.topMargin: Theme.spacing / 2
                    text: "O que pagar"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                }
                Flow {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    spacing: Theme.spacing
                    UiToggle { objectName: "Anuidade"; model: root.ctrl.anuidade }
                    UiToggle { objectName: "Mensalidade"; model: root.ctrl.mensalidade }
                }
                FormLabel { Layout.leftMargin: Theme.margin; text: "Mês" }
                UiDropdown {
                    objectName: "mesPagamento"
                    label: "Mês"
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    model: root.ctrl.mesPagamento
                }

                Rectangle {
                    Layout.fillWidth: true
                    Layout.margins: Theme.margin
                    implicitHeight: status.implicitHeight + 2 * Theme.spacing
                    radius: Theme.radius
                    color: Theme.statusBackground
                    UiLabel {
                        id: status
                        objectName: "txStatus"
                        anchors.fill: parent
                        anchors.margins: Theme.spacing
                        model: root.ctrl.txStatus
                        color: Theme.blueDark
                        font.pixelSize: Theme.fontSmall
                    }
                }

                GridLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    Layout.bottomMargin: Theme.margin
                    columns: 3
                    columnSpacing: Theme.spacing / 2

                    Repeater {
                        model: [root.ctrl.buttonAlunos, root.ctrl.buttonInscricao, root.ctrl.buttonPagar]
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
