// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dorvel
import Dorvel.Ui

// The blue band at the top of a panel: the way back, a title and a line about what is shown.
// The back button sits here, always in reach, however long the form below it.
Rectangle {
    id: root
    property string title
    property string subtitle
    // The panel's back button model, drawn at the left; none when null.
    property Button backModel: null

    implicitHeight: Math.max(column.implicitHeight + 2 * Theme.spacing, Theme.headerHeight)
    color: Theme.blue

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: root.backModel ? Theme.spacing / 2 : Theme.margin
        anchors.rightMargin: Theme.margin
        spacing: Theme.spacing / 2

        UiButton {
            // Named only when it is the panel's way back: a panel that draws its back button
            // elsewhere keeps the name for that one.
            objectName: root.backModel ? "buttonBack" : ""
            visible: root.backModel !== null && root.backModel.visible
            model: root.backModel
            text: "‹"
            flat: true
            font.pixelSize: Theme.fontHeading
            Layout.preferredWidth: Math.max(Theme.controlHeight, implicitWidth)
            Material.foreground: Theme.white
            Accessible.name: root.backModel ? root.backModel.text : ""
        }
        ColumnLayout {
            id: column
            Layout.fillWidth: true
            spacing: 2
            Text {
                Accessible.role: Accessible.Heading
                Accessible.name: text
                Layout.fillWidth: true
                text: root.title
                color: Theme.textOnBlue
                font.pixelSize: Theme.fontTitle
                font.bold: true
                wrapMode: Text.Wrap
            }
            Text {
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                Layout.fillWidth: true
                visible: root.subtitle !== ""
                text: root.subtitle
                color: Theme.textOnBlueMuted
                font.pixelSize: Theme.fontSmall
                wrapMode: Text.Wrap
            }
        }
    }
}
