// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dorvel
import Dorvel.Academy

// The academy's athlete search: registration number and name, "%" for any text, one row per
// athlete found; a row opens his record.
UiPanel {
    id: root
    required property PanelListaAlunosLocalizarCtrl ctrl

    objectName: "PanelListaAlunosLocalizar"
    model: root.ctrl.panel

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.spacing / 2

        PanelHeader {
            Layout.fillWidth: true
            backModel: root.ctrl.buttonBack
            title: "Localizar atleta"
            subtitle: "% vale qualquer texto, como em %Silva%"
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            spacing: 2
            FormLabel { text: "Registro" }
            UiTextField {
                objectName: "ifRegZENTA"
                Accessible.name: "Registro"
                Layout.fillWidth: true
                model: root.ctrl.ifRegZENTA
                inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            }
            FormLabel { text: "Nome" }
            UiTextField {
                objectName: "ifNomeAtleta"
                Accessible.name: "Nome"
                Layout.fillWidth: true
                model: root.ctrl.ifNomeAtleta
            }
            UiButton {
                objectName: "buttonCarregar"
                Layout.fillWidth: true
                Layout.topMargin: Theme.spacing / 2
                model: root.ctrl.buttonCarregar
            }
        }

        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            text: root.ctrl.buttonContainer.count === 1 ? "1 atleta"
                                                        : root.ctrl.buttonContainer.count + " atletas"
            color: Theme.muted
            font.pixelSize: Theme.fontSmall
        }

        UiList {
            objectName: "buttonContainer"
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            model: root.ctrl.buttonContainer
            rowDelegate: UiButton {
                id: row
                required property var modelData
                required property int index
                objectName: "ButtonEventPlace_" + index
                width: ListView.view ? ListView.view.width : 0
                model: modelData
                Material.background: Theme.surface
                contentItem: UiLabel {
                    objectName: "Text"
                    model: row.modelData.label
                    color: Theme.blue
                    font.pixelSize: Theme.fontBody
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                }
            }
        }

        Item { Layout.preferredHeight: Theme.spacing / 2 }
    }
}
