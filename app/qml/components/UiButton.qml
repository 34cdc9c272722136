// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import Dorvel
import Dorvel.Ui

// View of a Button model. Pressing it calls model.click(); a panel may add its own onClicked.
QQC.Button {
    id: root
    required property Button model

    text: root.model?.text ?? ""
    visible: root.model?.visible ?? false
    enabled: root.model?.interactable ?? false
    font.pixelSize: Theme.fontBody
    // The style writes button texts in capitals; ours show as written ("Ok", "Salvar").
    font.capitalization: Font.MixedCase
    // Taller when the platform's text is larger, so no caption is cut.
    implicitHeight: Math.max(Theme.controlHeight, implicitContentHeight + topPadding + bottomPadding)
    Material.background: Theme.blue
    Material.foreground: Theme.white

    // A reader names a button by its text; one drawn with its own content (a list row, the
    // menu's event buttons) is named by the texts it shows. A panel may set a better name.
    Accessible.name: root.text !== "" ? root.text : root.shownText(root.contentItem)
    function shownText(item) {
        if (!item || !item.visible)
            return ""
        let parts = []
        if (typeof item.text === "string" && item.text !== "")
            parts.push(item.text)
        for (let i = 0; i < item.children.length; ++i) {
            const t = root.shownText(item.children[i])
            if (t !== "")
                parts.push(t)
        }
        return parts.join(" ")
    }
    // Enter presses a focused button on a desktop, as Space does.
    Keys.onReturnPressed: if (root.enabled) root.clicked()
    Keys.onEnterPressed: if (root.enabled) root.clicked()

    // The caption wraps rather than being cut when the platform's text is large.
    contentItem: Text {
        text: root.text
        font: root.font
        color: root.enabled ? root.Material.foreground : Theme.textDisabled
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        wrapMode: Text.Wrap
    }

    // Our own plate instead of the style's: the style lifts it with an elevation shader layer,
    // which does not draw in every renderer (software GL in CI, some phones), leaving white text
    // on nothing. Material.background still picks the colour.
    background: Rectangle {
        implicitWidth: 64
        implicitHeight: Theme.controlHeight - 8
        radius: Theme.radius / 2
        color: root.flat ? (root.down ? Theme.pressedShade : "transparent")
                         : !root.enabled ? Theme.disabledFill
                         : root.down ? Qt.darker(root.Material.background, 1.25)
                         : root.Material.background
        border.width: root.flat ? 0 : 1
        border.color: root.flat ? "transparent" : Qt.darker(color, 1.15)
    }

    onClicked: if (root.model) root.model.click()
}
