// SPDX-License-Identifier: MIT
import QtQuick
import Dorvel

// The app's busy sign, drawn with plain items: the style's indicator does not draw in every
// renderer (software GL in CI, some phones), and an empty scrim looks like a frozen app.
Rectangle {
    id: ring
    property bool running: visible
    property int size: 56

    implicitWidth: ring.size
    implicitHeight: ring.size
    radius: ring.size / 2
    color: "transparent"
    border.width: Math.max(3, ring.size / 10)
    border.color: Theme.blue
    Accessible.role: Accessible.Animation
    Accessible.name: "Carregando"
    Accessible.description: "Aguarde a resposta do servidor"

    Rectangle {
        width: ring.size * 0.28
        height: width
        radius: width / 2
        color: Theme.gold
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.top: parent.top
        anchors.topMargin: -width / 3
    }
    RotationAnimation on rotation {
        from: 0
        to: 360
        duration: 1200
        loops: Animation.Infinite
        running: ring.running
    }
}
