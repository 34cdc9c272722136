// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import Dorvel
import Dorvel.Ui

// View of a Dropdown model. An Item around the ComboBox, whose own `model` holds the options.
Item {
    id: root
    required property Dropdown model
    readonly property alias comboBox: combo

    visible: root.model?.visible ?? false
    implicitWidth: combo.implicitWidth
    implicitHeight: combo.implicitHeight

    QQC.ComboBox {
        id: combo
        anchors.fill: parent
        model: root.model?.options ?? []
        currentIndex: root.model?.index ?? -1
        enabled: root.model?.interactable ?? false
        font.pixelSize: Theme.fontBody
        onActivated: index => { if (root.model) root.model.index = index }
    }
}
