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
    // Long options (event names) wrap in the list too, and in the box with room around them.
    property bool wrapText: false

    visible: root.model?.visible ?? false
    implicitWidth: combo.implicitWidth
    // A wrapped option takes the lines it needs.
    implicitHeight: root.wrapText && combo.contentItem
                    ? Math.max(combo.implicitHeight, combo.contentItem.implicitHeight)
                    : combo.implicitHeight

    QQC.ComboBox {
        id: combo
        anchors.fill: parent
        model: root.model?.options ?? []
        currentIndex: root.model?.index ?? -1
        enabled: root.model?.interactable ?? false
        font.pixelSize: Theme.fontBody
        Accessible.name: root.label !== "" ? root.label + ": " + combo.displayText : combo.displayText
        // The choice wraps rather than being cut when the platform's text is large; a long
        // option (wrapText) wraps at words, with room around it and clear of the arrow.
        contentItem: Text {
            leftPadding: !root.wrapText && combo.mirrored ? 0 : 12
            rightPadding: root.wrapText ? (combo.indicator ? combo.indicator.width : 0)
                                        : (combo.mirrored ? 12 : 0)
            topPadding: root.wrapText ? 6 : 0
            bottomPadding: root.wrapText ? 6 : 0
            text: combo.displayText
            font: combo.font
            color: combo.enabled ? Theme.text : Theme.muted
            verticalAlignment: Text.AlignVCenter
            wrapMode: root.wrapText ? Text.WordWrap : Text.Wrap
        }
        onActivated: index => { if (root.model) root.model.index = index }
    }

    // The open list's rows for long options. It reads only what the list gives it: the
    // popup's list follows the highlighted option, and the box's font is the body size.
    Component {
        id: wrappedDelegate
        QQC.ItemDelegate {
            id: option
            required property var modelData
            width: ListView.view ? ListView.view.width : implicitWidth
            text: option.modelData
            highlighted: option.ListView.isCurrentItem
            font.pixelSize: Theme.fontBody
            contentItem: Text {
                text: option.text
                font: option.font
                color: Theme.text
                wrapMode: Text.WordWrap
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
    Component.onCompleted: if (root.wrapText) combo.delegate = wrappedDelegate
}
