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
    implicitHeight: Theme.controlHeight
    Material.background: Theme.blue
    Material.foreground: Theme.white

    onClicked: if (root.model) root.model.click()
}
