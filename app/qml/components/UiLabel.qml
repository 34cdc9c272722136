// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import Dorvel
import Dorvel.Ui

// View of a TextLabel model. Plain text, so a "\n" in the model is a line break.
QQC.Label {
    id: root
    required property TextLabel model

    text: root.model?.text ?? ""
    visible: root.model?.visible ?? false
    color: (root.model?.hasColor ?? false) ? root.model.color : Theme.text
    textFormat: Text.PlainText
    // At word boundaries, and inside a word longer than the line (large text, a narrow card).
    wrapMode: Text.Wrap
    font.pixelSize: Theme.fontBody
    // An empty label is nothing to read; the reader skips it.
    Accessible.ignored: root.text === ""
}
