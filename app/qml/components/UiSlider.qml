// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import Dorvel
import Dorvel.Ui

// View of a Slider model.
QQC.Slider {
    id: root
    required property Slider model

    from: root.model?.minimum ?? 0
    to: root.model?.maximum ?? 1
    value: root.model?.value ?? 0
    visible: root.model?.visible ?? false
    enabled: root.model?.interactable ?? false

    onMoved: if (root.model) root.model.value = root.value
}
