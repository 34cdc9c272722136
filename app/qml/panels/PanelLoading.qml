// SPDX-License-Identifier: MIT
import QtQuick
import Dorvel
import Dorvel.Ui

// Placeholder screen until its controller and layout are built.
UiPanel {
    id: root
    required property PanelController ctrl

    objectName: "PanelLoading"
    model: root.ctrl.panel

    PlaceholderContent { text: root.objectName }
}
