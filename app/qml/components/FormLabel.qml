// SPDX-License-Identifier: MIT
import QtQuick
import Dorvel

// The small caption above a form field.
Text {
    color: Theme.muted
    font.pixelSize: Theme.fontSmall
}
