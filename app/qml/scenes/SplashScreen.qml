// SPDX-License-Identifier: MIT
import QtQuick
import Dorvel
import Dorvel.Ui

// Start-up screen: the federation's colours and the logo while the service object is built.
Rectangle {
    id: root
    required property Scene scene

    objectName: "SplashScreen"
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0.0; color: Theme.blueDark }
        GradientStop { position: 0.6; color: Theme.blue }
        GradientStop { position: 1.0; color: Theme.red }
    }

    Column {
        anchors.centerIn: parent
        spacing: Theme.spacing * 2

        Rectangle {
            id: logo
            objectName: "logo"
            Accessible.role: Accessible.Graphic
            Accessible.name: "Logotipo DORVEL System"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 168
            height: 168
            radius: width / 2
            color: Theme.white
            border.color: Theme.gold
            border.width: 8

            Rectangle {
                anchors.centerIn: parent
                width: parent.width - 40
                height: 14
                color: Theme.red
            }
            Text {
                Accessible.ignored: true
                anchors.centerIn: parent
                text: "DV"
                color: Theme.blue
                font.pixelSize: 64
                font.bold: true
            }
        }
        Text {
            Accessible.role: Accessible.Heading
            Accessible.name: text
            anchors.horizontalCenter: parent.horizontalCenter
            text: "DORVEL System"
            color: Theme.white
            font.pixelSize: Theme.fontHeading
            font.bold: true
        }
        Rectangle {
            anchors.horizontalCenter: parent.horizontalCenter
            width: 120
            height: 4
            color: Theme.gold
        }
    }
}
