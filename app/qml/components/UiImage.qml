// SPDX-License-Identifier: MIT
import QtQuick
import Dorvel
import Dorvel.Ui

// View of an image model, sprite (ImageView) or picture made by the app (RawImage): both are drawn
// alike, so the view is typed with their shared base. Read through the "dorvel" image provider; no
// cache: every new picture has a new URL, and old revisions would only pile up.
Image {
    id: root
    required property ImageModel model

    source: root.model?.source ?? ""
    visible: root.model?.visible ?? false
    rotation: root.model?.rotation ?? 0
    scale: root.model?.scale ?? 1
    width: (root.model?.size.width ?? 0) > 0 ? root.model.size.width : implicitWidth
    height: (root.model?.size.height ?? 0) > 0 ? root.model.size.height : implicitHeight
    fillMode: Image.PreserveAspectFit
    cache: false
    smooth: false
    // A picture is read by what it shows: the panel names it ("Foto do atleta"); one that only
    // decorates is left out with Accessible.ignored.
    Accessible.role: Accessible.Graphic
}
