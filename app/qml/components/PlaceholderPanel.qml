// SPDX-License-Identifier: MIT
import QtQuick
import Dorvel
import Dorvel.Ui

// The screen of a panel whose feature controller is not in place yet: its name on the app's
// background.
UiPanel {
    id: root
    required property PanelController ctrl

    model: root.ctrl.panel
    objectName: root.ctrl.panel.objectName
    PlaceholderContent { text: root.ctrl.panel.objectName }
}
