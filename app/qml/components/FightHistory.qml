// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dorvel
import Dorvel.Competition

// The fights kept on the device, newest first, with the export to a spreadsheet file.
Rectangle {
    id: root
    required property PanelCompeticaoController ctrl

    objectName: "fightHistory"
    color: Theme.background

    MouseArea { anchors.fill: parent }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spacing

        Text {
            Layout.fillWidth: true
            horizontalAlignment: Text.AlignHCenter
            text: "Histórico de lutas"
            Accessible.role: Accessible.Heading
            Accessible.name: text
            color: Theme.text
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
        Text {
            Layout.fillWidth: true
            visible: list.count === 0
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            text: "Nenhuma luta terminada neste aparelho."
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            color: Theme.muted
            font.pixelSize: Theme.fontBody
        }
        ListView {
            id: list
            objectName: "historyList"
            Layout.fillWidth: true
            Layout.fillHeight: true
            clip: true
            spacing: Theme.spacing / 2
            model: root.ctrl.historico
            QQC.ScrollBar.vertical: QQC.ScrollBar {}
            delegate: Rectangle {
                id: row
                required property var modelData
                width: ListView.view.width - Theme.spacing
                implicitHeight: rowText.implicitHeight + Theme.spacing
                radius: Theme.radius / 2
                color: Theme.surface
                Accessible.role: Accessible.ListItem
                Accessible.name: rowText.text
                Text {
                    id: rowText
                    anchors.fill: parent
                    anchors.margins: Theme.spacing / 2
                    wrapMode: Text.WordWrap
                    color: Theme.text
                    font.pixelSize: Theme.fontSmall
                    textFormat: Text.PlainText
                    text: row.modelData.dataHora + " · " + row.modelData.regra + "\n"
                          + "Azul " + row.modelData.azul + "  " + row.modelData.placar + "  "
                          + row.modelData.vermelho + " Vermelho\n"
                          + "Vencedor: " + row.modelData.vencedor + " (" + row.modelData.decisao + ")"
                }
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.spacing
            UiButton {
                objectName: "btFecharHistorico"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                model: root.ctrl.btFecharHistorico
                Material.background: Theme.surface
                Material.foreground: Theme.blue
                Accessible.name: "Fechar o histórico"
            }
            UiButton {
                objectName: "btExportarCsv"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                model: root.ctrl.btExportarCsv
                Accessible.name: "Exportar o histórico em CSV"
            }
        }
    }
}
