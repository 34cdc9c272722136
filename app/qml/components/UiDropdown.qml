// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import Dorvel
import Dorvel.Ui

// View of a Dropdown model. An Item around the ComboBox, whose own `model` holds the options.
Item {
    id: root
    required property Dropdown model
    // What is chosen ("Evento"), read before the choice: "Evento: Copa Estadual".
    property string label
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
        Accessible.name: root.label !== "" ? root.label + ": " + combo.displayText : combo.displayText
        // The shown choice is part of the box, not a field of its own.
        Component.onCompleted: if (combo.contentItem) combo.contentItem.Accessible.ignored = true
        onActivated: index => { if (root.model) root.model.index = index }
    }
}
