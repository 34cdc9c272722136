// SPDX-License-Identifier: MIT
import QtQuick
import Dorvel
import Dorvel.Ui

// The busy indicator: a full-screen scrim with a spinner, taking every touch while any of its
// Panel models is shown. One view for all of a scene's busy panels, so two never darken twice.
Rectangle {
    id: root
    property list<Panel> models

    function anyShown() {
        for (let i = 0; i < root.models.length; ++i) {
            const panel = root.models[i]
            if (panel && panel.active && panel.visible)
                return true
        }
        return false
    }

    anchors.fill: parent
    visible: root.anyShown()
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
