// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import Dorvel
import Dorvel.Ui

// View of a Toggle model.
QQC.Switch {
    id: root
    required property Toggle model

    text: root.model?.text ?? ""
    checked: root.model?.isOn ?? false
    visible: root.model?.visible ?? false
    enabled: root.model?.interactable ?? false
    font.pixelSize: Theme.fontBody
    // The caption wraps rather than being cut when the platform's text is large.
    contentItem: Text {
        leftPadding: root.indicator.width + root.spacing
        text: root.text
        font: root.font
        color: root.enabled ? Theme.text : Theme.muted
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }

    Keys.onReturnPressed: if (root.enabled) { root.toggle(); root.toggled() }
    Keys.onEnterPressed: if (root.enabled) { root.toggle(); root.toggled() }

    onToggled: if (root.model) root.model.isOn = root.checked
}
