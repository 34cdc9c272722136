// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dorvel
import Dorvel.Academy

// The body of the two athlete selection panels (PanelListaAlunos, PanelListaAlunosPag): the
// event, the athlete's registration number and name, and the panel's buttons (its controller's
// Button models, each drawn under its own name).
ColumnLayout {
    id: root
    required property PanelListaAlunosSelecaoController ctrl
    property string title
    property var buttons: []

    anchors.fill: parent
    spacing: Theme.spacing / 2

    PanelHeader {
        Layout.fillWidth: true
        backModel: root.ctrl.buttonBack
        title: root.title
        subtitle: "Escolha o evento e os atletas da academia"
    }

    ColumnLayout {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        spacing: 2
        FormLabel { text: "Evento" }
        UiDropdown {
            objectName: "nomeEvento"
            label: "Evento"
            Layout.fillWidth: true
            model: root.ctrl.nomeEvento
        }
        FormLabel { text: "Registro" }
        UiTextField {
            objectName: "ifRegZENTA"
            Accessible.name: "Registro"
            Layout.fillWidth: true
            model: root.ctrl.ifRegZENTA
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
        }
        FormLabel { text: "Nome do atleta" }
        UiTextField {
            objectName: "ifNomeAtleta"
            Accessible.name: "Nome do atleta"
            Layout.fillWidth: true
            model: root.ctrl.ifNomeAtleta
        }
    }

    GridLayout {
        Layout.fillWidth: true
        Layout.leftMargin: Theme.margin
        Layout.rightMargin: Theme.margin
        Layout.topMargin: Theme.spacing
        columns: 2
        columnSpacing: Theme.spacing / 2

        Repeater {
            model: root.buttons
            delegate: UiButton {
                id: selectionButton
                required property var modelData
                objectName: selectionButton.modelData.objectName
                Layout.fillWidth: true
                model: selectionButton.modelData
                Material.background: Theme.blueDark
                Material.foreground: Theme.white
            }
        }
    }
    Item { Layout.fillHeight: true }
}
