// SPDX-License-Identifier: MIT
import QtQuick
import Dorvel
import Dorvel.Ui

// View of a bare WidgetModel: a group of views shown and hidden together (a card layout).
Item {
    id: root
    required property WidgetModel model

    visible: root.model?.visible ?? false
}
