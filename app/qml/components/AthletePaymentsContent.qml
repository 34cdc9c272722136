// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dorvel
import Dorvel.Academy

// The body of the athletes' payment panels (the academy's receipts, the athlete's payments):
// the event paid for, its fees and total.
ColumnLayout {
    id: root
    required property PanelAlunosPagController ctrl
    property string title
    property string subtitle

    anchors.fill: parent
    spacing: Theme.spacing / 2

    PanelHeader {
        Layout.fillWidth: true
        backModel: root.ctrl.buttonBack
        title: root.title
        subtitle: root.subtitle
    }

    GridLayout {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        columns: 2
        columnSpacing: Theme.spacing
        rowSpacing: 2

        FormLabel { text: "Evento"; Layout.columnSpan: 2 }
        UiDropdown {
            objectName: "EventoPagamento"
            label: "Evento"
            Layout.columnSpan: 2
            Layout.fillWidth: true
            model: root.ctrl.eventoPagamento
        }
        FormLabel { text: "Taxas" }
        FormLabel { text: "Valor total" }
        UiTextField { objectName: "ifTaxas"; Accessible.name: "Taxas"; Layout.fillWidth: true; model: root.ctrl.ifTaxas }
        UiTextField { objectName: "ifValorTotal"; Accessible.name: "Valor total"; Layout.fillWidth: true; model: root.ctrl.ifValorTotal }
    }

    Text {
        Accessible.role: Accessible.StaticText
        Accessible.name: text
        Layout.fillWidth: true
        Layout.margins: Theme.margin
        text: "Os pagamentos são confirmados pela federação; os valores aparecem aqui depois disso."
        color: Theme.muted
        font.pixelSize: Theme.fontSmall
        wrapMode: Text.WordWrap
    }

    RowLayout {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        spacing: Theme.spacing / 2
        UiButton {
            objectName: "buttonPagar"
            Layout.fillWidth: true
            model: root.ctrl.buttonPagar
            Material.background: Theme.blueDark
        }
    }
    Item { Layout.fillHeight: true }
}
