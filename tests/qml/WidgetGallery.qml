// SPDX-License-Identifier: MIT
import QtQuick
import Dorvel
import Dorvel.Ui

// Test-only scene: one view of every widget model kind, bound to GalleryController.
Item {
    id: root
    required property Scene scene
    readonly property QtObject ctrl: root.scene.controller

    anchors.fill: parent

    UiPanel {
        objectName: "galleryPanel"
        model: root.ctrl.panel

        Column {
            anchors.fill: parent
            anchors.margins: Theme.margin
            spacing: 4

            UiButton { objectName: "galleryButton"; model: root.ctrl.button }
            UiTextField { objectName: "galleryField"; model: root.ctrl.field; width: 300 }
            UiLabel { objectName: "galleryLabel"; model: root.ctrl.label; width: 300 }
            UiToggle { objectName: "galleryToggle"; model: root.ctrl.toggle }
            UiDropdown { objectName: "galleryDropdown"; model: root.ctrl.dropdown; width: 300 }
            UiSlider { objectName: "gallerySlider"; model: root.ctrl.slider; width: 300 }
            UiImage { objectName: "galleryImage"; model: root.ctrl.image }
            UiImage { objectName: "galleryRawImage"; model: root.ctrl.rawImage }
            UiGradient { objectName: "galleryGradient"; model: root.ctrl.gradient; width: 300; height: 12 }
            UiList {
                objectName: "galleryList"
                model: root.ctrl.list
                width: 300
                height: 120
                rowDelegate: UiLabel {
                    required property var modelData
                    model: modelData
                }
            }
        }
    }
}
