// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Layouts
import Dorvel
import Dorvel.Ui

// A whole screen that only says the app is working; the busy indicator over other panels is a
// separate overlay.
UiPanel {
    id: root
    required property PanelController ctrl

    objectName: "PanelLoading"
    model: root.ctrl.panel

    ColumnLayout {
        anchors.centerIn: parent
        spacing: Theme.spacing
        BusyRing {
            Layout.alignment: Qt.AlignHCenter
            running: root.visible
        }
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Layout.alignment: Qt.AlignHCenter
            text: "Carregando…"
            color: Theme.muted
            font.pixelSize: Theme.fontBody
        }
    }
}
