// SPDX-License-Identifier: MIT
import QtQuick
import Dorvel

// Stands in for a panel whose screen is not built yet: its name, centred.
Text {
    Accessible.role: Accessible.StaticText
    Accessible.name: text
    anchors.centerIn: parent
    color: Theme.muted
    font.pixelSize: Theme.fontLarge
}
