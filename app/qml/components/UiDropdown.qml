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

    Component {
        id: wrappedContent
        Text {
            leftPadding: 12
            rightPadding: combo.indicator ? combo.indicator.width : 0
            topPadding: 6
            bottomPadding: 6
            text: combo.displayText
            font: combo.font
            color: combo.enabled ? Theme.text : Theme.muted
            wrapMode: Text.WordWrap
            verticalAlignment: Text.AlignVCenter
        }
    }
    Component {
        id: wrappedDelegate
        QQC.ItemDelegate {
            required property int index
            required property var modelData
            width: ListView.view ? ListView.view.width : combo.width
            text: modelData
            highlighted: combo.highlightedIndex === index
            font: combo.font
            contentItem: Text {
                text: parent.text
                font: parent.font
                color: Theme.text
                wrapMode: Text.WordWrap
                verticalAlignment: Text.AlignVCenter
            }
        }
    }
    Component.onCompleted: {
        if (root.wrapText) {
            combo.contentItem = wrappedContent.createObject(combo)
            combo.delegate = wrappedDelegate
        }
    }
}
