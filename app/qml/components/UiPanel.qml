// SPDX-License-Identifier: MIT
import QtQuick
import Dorvel
import Dorvel.Ui

// View of a Panel model: a full-area screen, on screen while the panel is active.
Rectangle {
    id: root
    required property Panel model

    anchors.fill: parent
    visible: (root.model?.active ?? false) && (root.model?.visible ?? false)
    color: Theme.background
}
