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
    Text {
        text: root.caption
        color: "#5a6478"
        font.pixelSize: 10
        font.capitalization: Font.AllUppercase
        font.letterSpacing: 0.6
    }
    UiLabel {
        objectName: root.labelName
        Layout.fillWidth: true
        model: root.label
        font.pixelSize: Theme.fontBody - 1
        font.bold: true
        elide: Text.ElideRight
        wrapMode: Text.NoWrap
    }
}
