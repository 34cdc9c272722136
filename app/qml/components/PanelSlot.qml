// SPDX-License-Identifier: MIT
import QtQuick
import Dorvel
import Dorvel.Ui

// One panel of the main scene: the panel's own QML once its feature controller is in place, a
// placeholder screen (named after the panel) while the scene still holds the stand-in. Both are
// loaded by URL with `ctrl` as their required property, so neither reaches into this file.
Loader {
    id: slot
    required property PanelController ctrl
    required property url panelUrl

    anchors.fill: parent
    Component.onCompleted: slot.setSource(slot.ctrl.placeholder ? Qt.resolvedUrl("PlaceholderPanel.qml")
                                                                 : slot.panelUrl, { ctrl: slot.ctrl })
}
