// SPDX-License-Identifier: MIT
import QtQuick
import Dorvel
import Dorvel.Ui

// View of a ListContainer model. The panel gives the row view as `rowDelegate`; each delegate
// gets its row object as `modelData`.
Item {
    id: root
    required property ListContainer model
    property Component rowDelegate
    property real spacing: Theme.spacing / 2
    readonly property alias listView: list

    visible: root.model?.visible ?? false

    ListView {
        id: list
        anchors.fill: parent
        clip: true
        spacing: root.spacing
        model: root.model?.rows ?? []
        delegate: root.rowDelegate
    }
}
