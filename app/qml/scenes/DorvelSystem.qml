// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Material
import Dorvel
import Dorvel.Ui

// The main scene: a header with the logo button and every panel of the app, one shown at a time
// by PanelsController. Each panel file takes its controller as `ctrl`; while a panel still has
// the placeholder controller, its slot draws a placeholder screen instead of the file.
Item {
    id: root
    required property DorvelScene scene

    objectName: "DorvelSystem"
    anchors.fill: parent

    Rectangle {
        id: header
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        height: Theme.headerHeight
        color: Theme.blue

        UiButton {
            objectName: "buttonLogo"
            anchors.left: parent.left
            anchors.verticalCenter: parent.verticalCenter
            anchors.leftMargin: Theme.margin
            model: root.scene.dorvelController.buttonLogo
            text: "DV"
            Accessible.name: "Leitor de QR Code"
            Accessible.description: "Abre a câmera para ler o QR Code de uma carteirinha"
            flat: true
            font.bold: true
            Material.foreground: Theme.goldOnBlue
        }
        Text {
            anchors.centerIn: parent
            Accessible.role: Accessible.Heading
            Accessible.name: text
            text: "DORVEL System"
            color: Theme.textOnBlue
            // The app's name is its mark in the band, drawn at its own size beside the logo.
            font.pixelSize: 19
            font.bold: true
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            height: 3
            color: Theme.gold
        }
    }

    Item {
        id: panels
        objectName: "panels"
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: header.bottom
        anchors.bottom: parent.bottom

        // Every panel of PanelType, in this order (later ones draw over earlier ones), then the
        // music event views the scene has, outside the history: the menu opens them in its place.
        Repeater {
            model: root.panelSlots([
            { type: PanelType.PanelUsageTerms, file: "PanelUsageTerms.qml" },
            { type: PanelType.PanelMenuActions, file: "PanelMenuActions.qml" },
            { type: PanelType.PanelLogin, file: "PanelLogin.qml" },
            { type: PanelType.PanelLoading, file: "PanelLoading.qml" },
            { type: PanelType.PanelAtleta, file: "PanelAtleta.qml" },
            { type: PanelType.PanelCapturePhoto, file: "PanelCapturePhoto.qml" },
            { type: PanelType.PanelAcademia, file: "PanelAcademia.qml" },
            { type: PanelType.PanelAcademiaAtleta, file: "PanelAcademiaAtleta.qml" },
            { type: PanelType.PanelCompeticao, file: "PanelCompeticao.qml" },
            { type: PanelType.PanelJoystickFight, file: "PanelJoystickFight.qml" },
            { type: PanelType.PanelPagamentoAcademia, file: "PanelPagamentoAcademia.qml" },
            { type: PanelType.PanelListaAlunos, file: "PanelListaAlunos.qml" },
            { type: PanelType.PanelListaAlunosPag, file: "PanelListaAlunosPag.qml" },
            { type: PanelType.PanelListaAlunosPagaram, file: "PanelListaAlunosPagaram.qml" },
            { type: PanelType.PanelPagamentoAtletas, file: "PanelPagamentoAtletas.qml" },
            { type: PanelType.PanelConhecimentoGub, file: "PanelConhecimentoGub.qml" },
            { type: PanelType.PanelListaAlunosLocalizar, file: "PanelListaAlunosLocalizar.qml" },
            { type: PanelType.PanelSubMenuAtleta, file: "PanelSubMenuAtleta.qml" },
            { type: PanelType.PanelClassificacao, file: "PanelClassificacao.qml" },
            { type: PanelType.PanelCartaoAtleta, file: "PanelCartaoAtleta.qml" },
            { type: PanelType.PanelCartaoFrente, file: "PanelCartaoFrente.qml" }
            ]).concat(root.viewSlots(["PanelCreateEvent", "PanelUseCreateEvent"]))
            delegate: PanelSlot {
                required property var modelData
                ctrl: modelData.ctrl
                panelUrl: modelData.url
            }
        }
    }

    // Each panel with its controller and file, for the slots.
    function panelSlots(panelTypes) {
        const slots = []
        for (let i = 0; i < panelTypes.length; ++i) {
            slots[i] = { ctrl: root.scene.controller(panelTypes[i].type),
                         url: Qt.resolvedUrl("../panels/" + panelTypes[i].file) }
        }
        return slots
    }
    // The views the scene has a controller for, each with its file.
    function viewSlots(names) {
        const slots = []
        for (const name of names) {
            const ctrl = root.scene.viewController(name)
            if (ctrl !== null)
                slots.push({ ctrl: ctrl, url: Qt.resolvedUrl("../panels/" + name + ".qml") })
        }
        return slots
    }

    // Esc on a desktop goes back as the panel's own back button does. The scoreboard has keys of
    // its own (Esc among them), and a message dialog takes Esc itself.
    function backButton(item) {
        if (!item || !item.visible)
            return null
        if ((item.objectName === "buttonBack" || item.objectName === "btBack") && item.enabled)
            return item
        for (let i = item.children.length - 1; i >= 0; --i) {
            const found = root.backButton(item.children[i])
            if (found)
                return found
        }
        return null
    }
    function shown(ctrl) {
        return ctrl !== null && ctrl.panel !== null && ctrl.panel.active && ctrl.panel.visible
    }
    Shortcut {
        sequence: "Esc"
        enabled: OverlayState.dialogs.length === 0
                 && !root.shown(root.scene.controller(PanelType.PanelJoystickFight))
        onActivated: {
            const back = root.backButton(panels)
            if (back)
                back.clicked()
        }
    }

    // One busy scrim over every panel and view, for the shared indicator (PanelLoadingController)
    // and the scene's own (the SMS request uses it instead of the shared one).
    Spinner {
        objectName: "busyIndicator"
        models: [root.scene.panelLoadingController.panelLoading, root.scene.dorvelController.panelLoading]
    }
}
