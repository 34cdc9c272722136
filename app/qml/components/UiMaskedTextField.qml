// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import Dorvel
import Dorvel.Ui

// An InputField view with an input mask on it (InputFieldMaskCPF, ...). The field keeps and
// shows the raw digits in the mask's `textDefault` colour, which turns transparent once the mask
// is set up; the mask label draws the masked text exactly where the field's own text would be.
UiTextField {
    id: root
    // The InputFieldMask* attached to `model`.
    required property QtObject mask

    readonly property bool masked: (root.mask?.textMask ?? null) !== null

    color: root.masked && root.mask.textDefault.hasColor ? root.mask.textDefault.color : Theme.text
    inputMethodHints: Qt.ImhDigitsOnly
    validator: RegularExpressionValidator {
        regularExpression: new RegExp(root.mask ? root.mask.inputPattern : "^.*$")
    }

    Text {
        objectName: root.objectName + "TextMask"
        x: root.leftPadding
        y: root.topPadding
        width: root.width - root.leftPadding - root.rightPadding
        height: root.height - root.topPadding - root.bottomPadding
        visible: root.masked
        text: root.mask?.textMask?.text ?? ""
        font: root.font
        color: Theme.text
        verticalAlignment: root.verticalAlignment
        horizontalAlignment: root.horizontalAlignment
        clip: true
    }
}
