// SPDX-License-Identifier: MIT
import QtQuick
import Dorvel
import Dorvel.Ui

// The busy indicator: a Panel model drawn as a full-screen scrim with a spinner, taking every
// touch while it is shown.
Rectangle {
    id: root
    required property Panel model

    anchors.fill: parent
    visible: (root.model?.active ?? false) && (root.model?.visible ?? false)
    color: Theme.scrim

    MouseArea {
        anchors.fill: parent
        hoverEnabled: true
    }

    BusyRing {
        anchors.centerIn: parent
        running: root.visible
        size: 64
    }
}
