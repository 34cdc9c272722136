// SPDX-License-Identifier: MIT
import QtQuick
import Dorvel
import Dorvel.Ui

// One panel of the main scene: the panel's own QML once its feature controller is in place, a
// placeholder screen (named after the panel) while the scene still holds the stand-in.
Loader {
    id: slot
    required property PanelController ctrl
    required property Component panel

    anchors.fill: parent
    sourceComponent: slot.ctrl.placeholder ? placeholder : slot.panel

    Component {
        id: placeholder
        UiPanel {
            model: slot.ctrl.panel
            objectName: slot.ctrl.panel.objectName
            PlaceholderContent { text: slot.ctrl.panel.objectName }
        }
    }
}
