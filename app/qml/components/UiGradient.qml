// SPDX-License-Identifier: MIT
import QtQuick
import Dorvel
import Dorvel.Ui

// View of a GradientEffect model.
Rectangle {
    id: root
    required property GradientEffect model

    visible: root.model?.visible ?? false
    gradient: Gradient {
        orientation: (root.model?.horizontal ?? true) ? Gradient.Horizontal : Gradient.Vertical
        GradientStop { position: 0.0; color: root.model?.startColor ?? Theme.white }
        GradientStop { position: 1.0; color: root.model?.endColor ?? Theme.white }
    }
}
