// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Layouts
import Dorvel
import Dorvel.Ui

// One line of the card: a small caption over its value.
ColumnLayout {
    id: root
    required property string caption
    required property TextLabel label
    property string labelName

    spacing: 0
    // Read as one line, caption and value: "Nome: Quésia Duarte Melo".
    Accessible.role: Accessible.StaticText
    Accessible.name: root.caption + ": " + (root.label?.text ?? "")
    Text {
        Layout.fillWidth: true
        wrapMode: Text.Wrap
        text: root.caption
        color: Theme.caption
        font.pixelSize: Theme.fontTiny
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 0.6
    }
    UiLabel {
        objectName: root.labelName
        Layout.fillWidth: true
        model: root.label
        Accessible.ignored: true
        font.pixelSize: Theme.fontBody - 1
        font.bold: true
        // Whole, on more lines if need be: a card is read, not skimmed.
        wrapMode: Text.Wrap
    }
}
