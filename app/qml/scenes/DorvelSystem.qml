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

        PanelSlot {
            ctrl: root.scene.controller(PanelType.PanelUsageTerms)
            panel: Component { PanelUsageTerms { ctrl: root.scene.controller(PanelType.PanelUsageTerms) } }
        }
        PanelSlot {
            ctrl: root.scene.controller(PanelType.PanelMenuActions)
            panel: Component { PanelMenuActions { ctrl: root.scene.controller(PanelType.PanelMenuActions) } }
        }
        PanelSlot {
            ctrl: root.scene.controller(PanelType.PanelLogin)
            panel: Component { PanelLogin { ctrl: root.scene.controller(PanelType.PanelLogin) } }
        }
        PanelSlot {
            ctrl: root.scene.controller(PanelType.PanelLoading)
            panel: Component { PanelLoading { ctrl: root.scene.controller(PanelType.PanelLoading) } }
        }
        PanelSlot {
            ctrl: root.scene.controller(PanelType.PanelAtleta)
            panel: Component { PanelAtleta { ctrl: root.scene.controller(PanelType.PanelAtleta) } }
        }
        PanelSlot {
            ctrl: root.scene.controller(PanelType.PanelCapturePhoto)
            panel: Component { PanelCapturePhoto { ctrl: root.scene.controller(PanelType.PanelCapturePhoto) } }
        }
        PanelSlot {
            ctrl: root.scene.controller(PanelType.PanelAcademia)
            panel: Component { PanelAcademia { ctrl: root.scene.controller(PanelType.PanelAcademia) } }
        }
        PanelSlot {
            ctrl: root.scene.controller(PanelType.PanelAcademiaAtleta)
            panel: Component { PanelAcademiaAtleta { ctrl: root.scene.controller(PanelType.PanelAcademiaAtleta) } }
        }
        PanelSlot {
            ctrl: root.scene.controller(PanelType.PanelCompeticao)
            panel: Component { PanelCompeticao { ctrl: root.scene.controller(PanelType.PanelCompeticao) } }
        }
        PanelSlot {
            ctrl: root.scene.controller(PanelType.PanelJoystickFight)
            panel: Component { PanelJoystickFight { ctrl: root.scene.controller(PanelType.PanelJoystickFight) } }
        }
        PanelSlot {
            ctrl: root.scene.controller(PanelType.PanelPagamentoAcademia)
            panel: Component { PanelPagamentoAcademia { ctrl: root.scene.controller(PanelType.PanelPagamentoAcademia) } }
        }
        PanelSlot {
            ctrl: root.scene.controller(PanelType.PanelListaAlunos)
            panel: Component { PanelListaAlunos { ctrl: root.scene.controller(PanelType.PanelListaAlunos) } }
        }
        PanelSlot {
            ctrl: root.scene.controller(PanelType.PanelListaAlunosPag)
            panel: Component { PanelListaAlunosPag { ctrl: root.scene.controller(PanelType.PanelListaAlunosPag) } }
        }
        PanelSlot {
            ctrl: root.scene.controller(PanelType.PanelListaAlunosPagaram)
            panel: Component { PanelListaAlunosPagaram { ctrl: root.scene.controller(PanelType.PanelListaAlunosPagaram) } }
        }
        PanelSlot {
            ctrl: root.scene.controller(PanelType.PanelPagamentoAtletas)
            panel: Component { PanelPagamentoAtletas { ctrl: root.scene.controller(PanelType.PanelPagamentoAtletas) } }
        }
        PanelSlot {
            ctrl: root.scene.controller(PanelType.PanelConhecimentoGub)
            panel: Component { PanelConhecimentoGub { ctrl: root.scene.controller(PanelType.PanelConhecimentoGub) } }
        }
        PanelSlot {
            ctrl: root.scene.controller(PanelType.PanelListaAlunosLocalizar)
            panel: Component { PanelListaAlunosLocalizar { ctrl: root.scene.controller(PanelType.PanelListaAlunosLocalizar) } }
        }
        PanelSlot {
            ctrl: root.scene.controller(PanelType.PanelSubMenuAtleta)
            panel: Component { PanelSubMenuAtleta { ctrl: root.scene.controller(PanelType.PanelSubMenuAtleta) } }
        }
        PanelSlot {
            ctrl: root.scene.controller(PanelType.PanelClassificacao)
            panel: Component { PanelClassificacao { ctrl: root.scene.controller(PanelType.PanelClassificacao) } }
        }
        PanelSlot {
            ctrl: root.scene.controller(PanelType.PanelCartaoAtleta)
            panel: Component { PanelCartaoAtleta { ctrl: root.scene.controller(PanelType.PanelCartaoAtleta) } }
        }
        PanelSlot {
            ctrl: root.scene.controller(PanelType.PanelCartaoFrente)
            panel: Component { PanelCartaoFrente { ctrl: root.scene.controller(PanelType.PanelCartaoFrente) } }
        }

        // The music event views, outside the history: the menu opens them in its place.
        Loader {
            anchors.fill: parent
            active: root.scene.viewController("PanelCreateEvent") !== null
            sourceComponent: Component { PanelCreateEvent { ctrl: root.scene.viewController("PanelCreateEvent") } }
        }
        Loader {
            anchors.fill: parent
            active: root.scene.viewController("PanelUseCreateEvent") !== null
            sourceComponent: Component { PanelUseCreateEvent { ctrl: root.scene.viewController("PanelUseCreateEvent") } }
        }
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

    // The shared busy indicator (PanelLoadingController), over every panel and view.
    Spinner {
        objectName: "panelLoadingBusy"
        model: root.scene.panelLoadingController.panelLoading
    }

    // The scene's own busy indicator (the SMS request uses it instead of the shared one).
    Spinner {
        objectName: "dorvelPanelLoading"
        model: root.scene.dorvelController.panelLoading
    }
}
