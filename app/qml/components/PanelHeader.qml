// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Layouts
import Dorvel

// The blue band at the top of a panel: a title and, below it, a line about what is shown.
Rectangle {
    id: root
    property string title
    property string subtitle

    implicitHeight: column.implicitHeight + 2 * Theme.spacing
    color: Theme.blue

    ColumnLayout {
        id: column
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.leftMargin: Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: 2
        Text {
            Layout.fillWidth: true
            text: root.title
            color: Theme.textOnBlue
            font.pixelSize: Theme.fontTitle
            font.bold: true
            elide: Text.ElideRight
        }
        Text {
            Layout.fillWidth: true
            visible: root.subtitle !== ""
            text: root.subtitle
            color: "#c9d6f0"
            font.pixelSize: Theme.fontSmall
            elide: Text.ElideRight
        }
    }
}
