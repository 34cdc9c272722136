// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dorvel
import Dorvel.Events

// The athlete's details: his events or graduation exams of a year, one row each.
UiPanel {
    id: root
    required property PanelListaAlunoEventoCtrl ctrl

    objectName: "PanelSubMenuAtleta"
    model: root.ctrl.panel

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacing / 2

        PanelHeader {
            Layout.fillWidth: true
            title: "Histórico do atleta"
        }

        GridLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            columns: 2
            columnSpacing: Theme.spacing
            rowSpacing: 2

            FormLabel { text: "Atleta"; Layout.columnSpan: 2 }
            UiTextField {
                objectName: "ifNomeAtleta"
                Accessible.name: "Atleta"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                model: root.ctrl.ifNomeAtleta
            }
            FormLabel { text: "Registro" }
            FormLabel { text: "Ano" }
            UiTextField { objectName: "ifRegZENTA"; Accessible.name: "Registro"; Layout.fillWidth: true; model: root.ctrl.ifRegZENTA }
            UiTextField {
                objectName: "ifAnoSelecao"
                Accessible.name: "Ano"
                Layout.fillWidth: true
                model: root.ctrl.ifAnoSelecao
                inputMethodHints: Qt.ImhDigitsOnly
                validator: IntValidator { bottom: 0; top: 9999 }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            spacing: Theme.spacing / 2
            UiButton { objectName: "buttonRanking"; Layout.fillWidth: true; model: root.ctrl.buttonRanking }
            UiButton {
                objectName: "buttonGraduacao"
                Layout.fillWidth: true
                model: root.ctrl.buttonGraduacao
                Material.background: Theme.blueDark
            }
        }

        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.topMargin: Theme.spacing
            visible: root.ctrl.buttonContainer.count === 0
            text: "Escolha o ano e toque em Eventos ou Graduações."
            color: Theme.muted
            font.pixelSize: Theme.fontBody
            wrapMode: Text.WordWrap
        }

        UiList {
            objectName: "buttonContainer"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            model: root.ctrl.buttonContainer
            rowDelegate: Rectangle {
                id: row
                required property var modelData
                required property int index
                objectName: "prefTextlist_" + index
                width: ListView.view.width
                implicitHeight: rowLayout.implicitHeight + 2 * Theme.spacing
                height: implicitHeight
                color: Theme.surface
                radius: Theme.radius
                border.color: Theme.outlineLight

                GridLayout {
                    id: rowLayout
                    anchors { fill: parent; margins: Theme.spacing }
                    columns: 2
                    columnSpacing: Theme.spacing
                    rowSpacing: 2
                    UiLabel {
                        objectName: "textDescricao"
                        Layout.fillWidth: true
                        model: row.modelData.textDescricao
                        font.bold: true
                    }
                    UiLabel {
                        objectName: "textData"
                        Layout.alignment: Qt.AlignRight
                        model: row.modelData.textData
                        color: Theme.muted
                        font.pixelSize: Theme.fontSmall
                    }
                    UiLabel {
                        objectName: "textClassificacao"
                        Layout.fillWidth: true
                        model: row.modelData.textClassificacao
                        color: Theme.blue
                    }
                    UiLabel {
                        objectName: "textRanking"
                        Layout.alignment: Qt.AlignRight
                        model: row.modelData.textRanking
                        font.pixelSize: Theme.fontSmall
                    }
                }
            }
        }

        UiButton {
            objectName: "buttonBack"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Layout.bottomMargin: Theme.margin
            model: root.ctrl.buttonBack
            Material.background: Theme.surface
            Material.foreground: Theme.blue
        }
    }
}
