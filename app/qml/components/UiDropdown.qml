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
        // The choice wraps rather than being cut when the platform's text is large.
        contentItem: Text {
            leftPadding: combo.mirrored ? 0 : 12
            rightPadding: combo.mirrored ? 12 : 0
            text: combo.displayText
            font: combo.font
            color: combo.enabled ? Theme.text : Theme.muted
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.Wrap
        }
        onActivated: index => { if (root.model) root.model.index = index }
    }
}
