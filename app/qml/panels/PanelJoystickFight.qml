// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dorvel
import Dorvel.Ui
import Dorvel.Competition

// Fight scoreboard for a referee table: blue on the left, red on the right, each side's score
// filling what its half leaves, the phase, and the clock on the timer button (press to pause;
// the labelled pause button does the same). In portrait each side stacks its score over its
// buttons; in landscape they sit side by side. On a desktop the keys of the help overlay press
// the buttons. Sizes come from the panel, never from a label's own text, so a resize settles
// in one layout pass.
UiPanel {
    id: root
    required property PanelJoyStickFichtController ctrl

    readonly property bool landscape: width > height
    readonly property bool compact: Math.min(width, height) < 400
    readonly property bool dialogOpen: OverlayState.dialogs.length > 0
    readonly property bool keysEnabled: root.visible && !root.dialogOpen
    readonly property bool desktop: Qt.platform.os !== "android" && Qt.platform.os !== "ios"
    readonly property int buttonHeight: root.landscape ? 44 : (root.compact ? 46 : 56)
    // Wider than a phone held upright.
    readonly property bool wide: root.width >= 600
    // The platform's text well above its normal size: the labels that would shrink or be cut
    // take more room instead.
    readonly property bool largeText: Theme.fontScale > 1.25
    // Key hints on the buttons only where there is room for them; the help lists them anyway.
    readonly property bool keyHints: root.desktop && root.wide
    property bool helpVisible: false
    // "Vermelho" whole on a half-width button of a phone at a large font.
    readonly property int decisionFont: root.largeText && !root.wide ? Theme.fontBody : Theme.fontTitle

    objectName: "PanelJoystickFight"
    model: root.ctrl.panel
    color: Theme.scoreboardBackground

    // One of a side's six scoring buttons; the sixth, the penalty, is a shade darker.
    component ScoreButton: UiButton {
        id: scoring
        required property Side owner
        required property int slot

        objectName: scoring.model?.objectName ?? ""
        Layout.fillWidth: true
        Layout.fillHeight: true
        Layout.preferredWidth: 1
        Layout.preferredHeight: scoring.owner.buttonHeight
        model: scoring.owner.buttons[scoring.slot]
        topInset: 0
        bottomInset: 0
        padding: 3
        Material.background: scoring.slot === 5 ? Qt.darker(scoring.owner.sideColor, 1.3) : scoring.owner.sideColor
        Accessible.name: (scoring.model?.text ?? "") + ", " + scoring.owner.corner.toLowerCase()
        contentItem: Text {
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            maximumLineCount: 3
            fontSizeMode: Text.Fit
            minimumPixelSize: 9
            // The style's plate for a disabled button is light: dark text on it.
            color: scoring.enabled ? Theme.white : Theme.scoreboardDisabledText
            font.pixelSize: scoring.owner.compact ? Theme.fontSmall : Theme.fontBody
            font.bold: true
            text: (scoring.model?.text ?? "")
                  + (scoring.owner.keyHints ? " [" + scoring.owner.keys[scoring.slot] + "]" : "")
        }
    }

    // One athlete's half: corner, name, score, penalties, rounds won, and the six scoring
    // buttons with the side's correction.
    component Side: Rectangle {
        id: side
        property color sideColor
        property string corner
        property TextLabel nameLabel
        property TextLabel scoreLabel
        property TextLabel faltasLabel
        property TextLabel roundsLabel
        property var buttons: []
        property Button undo
        property var keys: []
        property string prefix
        // The panel's layout, passed in: an inline component sees nothing of the file around it.
        property bool landscape
        property bool compact
        property int buttonHeight
        property bool keyHints
        property bool showRounds

        color: Qt.darker(side.sideColor, 1.6)
        radius: Theme.radius
        Accessible.role: Accessible.Grouping
        Accessible.name: side.corner

        GridLayout {
            anchors.fill: parent
            anchors.margins: Theme.spacing / 2
            columns: side.landscape ? 2 : 1
            columnSpacing: Theme.spacing / 2
            rowSpacing: Theme.spacing / 2

            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                Layout.preferredHeight: 1
                spacing: 0
                Text {
                    Layout.fillWidth: true
                    Layout.preferredHeight: implicitHeight
                    horizontalAlignment: Text.AlignHCenter
                    text: side.corner.toUpperCase()
                    color: Theme.white
                    opacity: 0.85
                    font.pixelSize: Theme.fontSmall
                    font.bold: true
                    font.letterSpacing: 2
                    Accessible.ignored: true
                }
                UiLabel {
                    id: nameView
                    objectName: side.prefix + "Nome"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    horizontalAlignment: Text.AlignHCenter
                    model: side.nameLabel
                    color: Theme.white
                    wrapMode: Text.NoWrap
                    font.pixelSize: side.compact ? Theme.fontBody : Theme.fontLarge
                    font.bold: true
                    // Smaller before it is cut: a large font still shows a short name whole.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Theme.fontSmall
                    elide: Text.ElideRight
                    Accessible.name: side.corner + ": " + (side.nameLabel?.text ?? "")
                    // A cut name shows whole while pressed.
                    MouseArea {
                        id: namePress
                        anchors.fill: parent
                        enabled: nameView.truncated
                    }
                    QQC.ToolTip.visible: namePress.pressed
                    QQC.ToolTip.text: side.nameLabel?.text ?? ""
                }
                Item {
                    id: scoreBox
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 1
                    UiLabel {
                        objectName: side.prefix + "Placar"
                        anchors.fill: parent
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        model: side.scoreLabel
                        color: Theme.white
                        wrapMode: Text.NoWrap
                        font.bold: true
                        font.pixelSize: Math.max(24, scoreBox.height)
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 16
                        Accessible.name: "Placar " + side.corner.toLowerCase() + ": " + text
                    }
                }
                UiLabel {
                    objectName: side.prefix + "Faltas"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    horizontalAlignment: Text.AlignHCenter
                    model: side.faltasLabel
                    color: Theme.white
                    // Wraps at a large font: the score above gives up the line.
                    wrapMode: Text.WordWrap
                    font.pixelSize: Theme.fontSmall
                }
                UiLabel {
                    objectName: side.prefix + "Rounds"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    horizontalAlignment: Text.AlignHCenter
                    visible: side.showRounds
                    model: side.roundsLabel
                    color: Theme.gold
                    wrapMode: Text.NoWrap
                    font.pixelSize: Theme.fontSmall
                    font.bold: true
                }
            }

            GridLayout {
                Layout.fillWidth: true
                Layout.fillHeight: side.landscape
                Layout.preferredWidth: 1
                Layout.preferredHeight: side.landscape ? 1 : 4 * side.buttonHeight + 3 * rowSpacing
                columns: 2
                columnSpacing: Theme.spacing / 2
                rowSpacing: Theme.spacing / 2
                ScoreButton { owner: side; slot: 0 }
                ScoreButton { owner: side; slot: 1 }
                ScoreButton { owner: side; slot: 2 }
                ScoreButton { owner: side; slot: 3 }
                ScoreButton { owner: side; slot: 4 }
                ScoreButton { owner: side; slot: 5 }
                UiButton {
                    id: undoButton
                    objectName: "bt" + side.corner + "Desfazer"
                    Layout.columnSpan: 2
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Layout.preferredHeight: side.buttonHeight
                    model: side.undo
                    topInset: 0
                    bottomInset: 0
                    padding: 3
                    Material.background: Theme.scoreboardControl
                    Accessible.name: "Desfazer a última ação do " + side.corner.toLowerCase()
                    contentItem: Text {
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        elide: Text.ElideRight
                        color: undoButton.enabled ? Theme.white : Theme.scoreboardDisabledText
                        font.pixelSize: side.compact ? Theme.fontSmall : Theme.fontBody
                        text: "↶ " + (side.undo?.text ?? "") + (side.keyHints ? " [" + side.keys[6] + "]" : "")
                    }
                }
            }
        }
    }

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.spacing / 2
        spacing: Theme.spacing / 2
        // Under the result, out of a reader's reach as it is out of sight.
        visible: !root.ctrl.resultadoVisivel

        RowLayout {
            Layout.fillWidth: true
            UiButton {
                objectName: "btBack"
                model: root.ctrl.btBack
                // At a large font on a phone the phase needs the row: the back arrow alone, as
                // in the other panels' headers.
                readonly property bool arrowOnly: root.largeText && !root.wide
                text: arrowOnly ? "‹" : (root.ctrl.btBack?.text ?? "")
                font.pixelSize: arrowOnly ? Theme.fontHeading : Theme.appFontPixels
                flat: true
                Material.foreground: Theme.white
                Accessible.name: "Voltar à preparação da luta"
            }
            UiLabel {
                objectName: "txFase"
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                horizontalAlignment: Text.AlignHCenter
                model: root.ctrl.txFase
                // A long phase ("DECISÃO DOS ÁRBITROS") shrinks to its line; at a large font
                // it takes a second line rather than losing its end.
                wrapMode: root.largeText ? Text.WordWrap : Text.NoWrap
                elide: root.largeText ? Text.ElideNone : Text.ElideRight
                fontSizeMode: root.largeText ? Text.FixedSize : Text.HorizontalFit
                minimumPixelSize: Theme.fontSmall
                color: Theme.gold
                font.pixelSize: root.largeText ? Theme.fontBody
                                : (root.landscape || root.compact ? Theme.fontTitle : Theme.fontHeading)
                font.bold: true
            }
            UiButton {
                objectName: "btResultado"
                visible: root.ctrl.lutaEncerrada
                model: root.ctrl.btResultado
                Material.background: Theme.gold
            }
            QQC.Button {
                objectName: "buttonHelp"
                visible: root.desktop
                text: "?"
                flat: true
                Material.foreground: Theme.white
                Accessible.name: "Ajuda das teclas"
                onClicked: root.helpVisible = !root.helpVisible
            }
        }

        RowLayout {
            readonly property real rowHeight: root.landscape ? Math.max(48, root.height * 0.14)
                                                             : Math.max(64, root.height * 0.11)
            Layout.fillWidth: true
            Layout.fillHeight: false
            Layout.preferredHeight: rowHeight
            Layout.maximumHeight: rowHeight
            spacing: Theme.spacing / 2

            UiButton {
                id: timer
                objectName: "timerCountDown"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 3
                model: root.ctrl.timerCountDown
                topInset: 0
                bottomInset: 0
                padding: 2
                Material.background: root.ctrl.ehPausa ? Theme.gold : (root.ctrl.ehIntervalo ? Theme.muted : Theme.blueDark)
                Accessible.name: "Relógio: " + (root.ctrl.txContadorBotao?.text ?? "") + " segundos"
                                 + (root.ctrl.ehPausa ? ", em pausa" : "") + ". Toque para pausar ou continuar"
                // No ids in here: the style defers its contentItem, and an id would undo that.
                contentItem: Item {
                    UiLabel {
                        objectName: "txContadorBotao"
                        anchors.fill: parent
                        anchors.bottomMargin: Math.max(14, parent.height * 0.22)
                        horizontalAlignment: Text.AlignHCenter
                        verticalAlignment: Text.AlignVCenter
                        model: root.ctrl.txContadorBotao
                        color: Theme.white
                        wrapMode: Text.NoWrap
                        font.bold: true
                        font.pixelSize: Math.max(20, height)
                        fontSizeMode: Text.Fit
                        minimumPixelSize: 16
                    }
                    // The round under the clock, with the pause or interval it is in.
                    UiLabel {
                        objectName: "txRound"
                        anchors.bottom: parent.bottom
                        anchors.horizontalCenter: parent.horizontalCenter
                        height: Math.max(14, parent.height * 0.22)
                        model: root.ctrl.txRound
                        text: (root.ctrl.ehPausa ? "PAUSA · " : (root.ctrl.ehIntervalo ? "INTERVALO · " : ""))
                              + "ROUND " + (root.ctrl.txRound?.text ?? "")
                        color: Theme.white
                        wrapMode: Text.NoWrap
                        font.pixelSize: Theme.fontSmall
                        Accessible.ignored: true
                    }
                }
            }
            UiButton {
                id: pauseButton
                objectName: "btPausa"
                Layout.fillHeight: true
                Layout.fillWidth: true
                Layout.preferredWidth: 1
                model: root.ctrl.btPausa
                topInset: 0
                bottomInset: 0
                Material.background: root.ctrl.ehPausa ? Theme.gold : Theme.scoreboardControl
                Accessible.name: root.ctrl.ehPausa ? "Continuar o relógio" : "Pausar o relógio"
                contentItem: Text {
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: 10
                    color: pauseButton.enabled ? Theme.white : Theme.scoreboardDisabledText
                    font.pixelSize: Theme.fontBody
                    font.bold: true
                    text: (root.ctrl.ehPausa ? "▶ " : "❚❚ ") + (root.ctrl.btPausa?.text ?? "")
                }
            }
        }

        // Each round as it stands and how it went.
        Flow {
            objectName: "roundResults"
            Layout.fillWidth: true
            spacing: Theme.spacing / 2
            Repeater {
                model: root.ctrl.resultadosRounds
                delegate: Rectangle {
                    id: chip
                    required property var modelData
                    width: chipText.implicitWidth + Theme.spacing
                    height: chipText.implicitHeight + 4
                    radius: height / 2
                    color: modelData.vencedor === "Azul" ? Theme.blue
                           : modelData.vencedor === "Vermelho" ? Theme.red : Theme.scoreboardControl
                    Accessible.role: Accessible.StaticText
                    Accessible.name: chipText.text
                    Text {
                        id: chipText
                        anchors.centerIn: parent
                        color: Theme.white
                        font.pixelSize: Theme.fontSmall
                        text: chip.modelData.rotulo + ": " + chip.modelData.azul + "-" + chip.modelData.vermelho
                              + (chip.modelData.vencedor !== "" ? " " + chip.modelData.vencedor : "")
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.spacing / 2
            Side {
                objectName: "sideAzul"
                landscape: root.landscape
                compact: root.compact
                buttonHeight: root.buttonHeight
                keyHints: root.keyHints
                showRounds: root.ctrl.vitoriaPorRounds
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                prefix: "txAzul"
                corner: "Azul"
                sideColor: Theme.blue
                nameLabel: root.ctrl.txNomeAtletaAzul
                scoreLabel: root.ctrl.txAzulPlacar
                faltasLabel: root.ctrl.txAzulFaltas
                roundsLabel: root.ctrl.txAzulRounds
                undo: root.ctrl.btAzulDesfazer
                buttons: [root.ctrl.btAzulSoco, root.ctrl.btAzulChuteMeio, root.ctrl.btAzulChuteGiratorioMeio,
                          root.ctrl.btAzulChuteCabeca, root.ctrl.btAzulChuteGiratorioCabeca, root.ctrl.btAzulFalta]
                keys: ["1", "2", "3", "Q", "4", "5", "Z"]
            }
            Side {
                objectName: "sideVermelho"
                landscape: root.landscape
                compact: root.compact
                buttonHeight: root.buttonHeight
                keyHints: root.keyHints
                showRounds: root.ctrl.vitoriaPorRounds
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                prefix: "txVermelho"
                corner: "Vermelho"
                sideColor: Theme.red
                nameLabel: root.ctrl.txNomeAtletaVermelho
                scoreLabel: root.ctrl.txVermelhoPlacar
                faltasLabel: root.ctrl.txVermelhoFaltas
                roundsLabel: root.ctrl.txVermelhoRounds
                undo: root.ctrl.btVermelhoDesfazer
                buttons: [root.ctrl.btVermelhoSoco, root.ctrl.btVermelhoChuteMeio,
                          root.ctrl.btVermelhoChuteGiratorioMeio, root.ctrl.btVermelhoChuteCabeca,
                          root.ctrl.btVermelhoChuteGiratorioCabeca, root.ctrl.btVermelhoFalta]
                keys: ["6", "7", "8", "P", "9", "0", "M"]
            }
        }
    }

    // What a screen reader says when the score or the phase changes, without the focus moving:
    // an alert that shows again with each announcement. Readers speak an alert as it becomes
    // showing (Qt 6.4 has no announcement call of its own, and a reader does not speak a name
    // change away from the focus). Drawn in no colour, so it is on screen for the reader alone;
    // the clock never comes here, so it is not read out every second.
    Text {
        id: announcement
        objectName: "screenReaderAnnouncement"
        width: 1
        height: 1
        clip: true
        color: "transparent"
        visible: text !== ""
        Accessible.role: Accessible.AlertMessage
        Accessible.name: text
        Connections {
            target: root.ctrl
            function onAnuncioChanged() {
                announcement.visible = false
                announcement.text = root.ctrl.anuncio
                announcement.visible = announcement.text !== ""
            }
        }
    }

    // The table's decision: a tied golden-point round, or a tied round when rounds are won
    // one by one.
    Rectangle {
        objectName: "decisionOverlay"
        anchors.fill: parent
        visible: root.ctrl.fase === "decisao"
        color: Theme.scrim
        MouseArea { anchors.fill: parent }
        ColumnLayout {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.margin, 520)
            spacing: Theme.spacing
            Text {
                Layout.fillWidth: true
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
                text: "Decisão dos árbitros"
                color: Theme.white
                font.pixelSize: Theme.fontHeading
                font.bold: true
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.spacing
                UiButton {
                    objectName: "btDecisaoAzul"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 96
                    model: root.ctrl.btDecisaoAzul
                    Material.background: Theme.blue
                    font.pixelSize: root.decisionFont
                    Accessible.name: "Decisão dos árbitros: vitória do azul"
                }
                UiButton {
                    objectName: "btDecisaoVermelho"
                    Layout.fillWidth: true
                    Layout.preferredWidth: 1
                    Layout.preferredHeight: 96
                    model: root.ctrl.btDecisaoVermelho
                    Material.background: Theme.red
                    font.pixelSize: root.decisionFont
                    Accessible.name: "Decisão dos árbitros: vitória do vermelho"
                }
            }
        }
    }

    FightResult {
        anchors.fill: parent
        visible: root.ctrl.resultadoVisivel
        ctrl: root.ctrl
    }

    // Desktop keys: the order of the buttons, blue 1 2 3 Q 4 5 and Z to undo, red 6 7 8 P 9 0
    // and M.
    // Made only while the keys may press: no shortcut lives behind a dialog or another panel.
    Repeater {
        model: !root.keysEnabled ? [] : [
            { key: "1", button: root.ctrl.btAzulSoco }, { key: "2", button: root.ctrl.btAzulChuteMeio },
            { key: "3", button: root.ctrl.btAzulChuteGiratorioMeio }, { key: "Q", button: root.ctrl.btAzulChuteCabeca },
            { key: "4", button: root.ctrl.btAzulChuteGiratorioCabeca }, { key: "5", button: root.ctrl.btAzulFalta },
            { key: "Z", button: root.ctrl.btAzulDesfazer },
            { key: "6", button: root.ctrl.btVermelhoSoco }, { key: "7", button: root.ctrl.btVermelhoChuteMeio },
            { key: "8", button: root.ctrl.btVermelhoChuteGiratorioMeio }, { key: "P", button: root.ctrl.btVermelhoChuteCabeca },
            { key: "9", button: root.ctrl.btVermelhoChuteGiratorioCabeca },
            { key: "0", button: root.ctrl.btVermelhoFalta }, { key: "M", button: root.ctrl.btVermelhoDesfazer },
            { key: "Space", button: root.ctrl.timerCountDown }, { key: "Esc", button: root.ctrl.btBack }
        ]
        delegate: Item {
            id: keyItem
            required property var modelData
            Shortcut {
                sequence: keyItem.modelData.key
                onActivated: keyItem.modelData.button.click()
            }
        }
    }
    Shortcut {
        sequences: ["F1", "?"]
        enabled: root.visible
        onActivated: root.helpVisible = !root.helpVisible
    }

    Rectangle {
        objectName: "helpOverlay"
        anchors.fill: parent
        visible: root.helpVisible
        color: Theme.scrim

        MouseArea { anchors.fill: parent; onClicked: root.helpVisible = false }

        Rectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width - 2 * Theme.margin, 460)
            height: Math.min(parent.height - 2 * Theme.margin, helpText.implicitHeight + 2 * Theme.margin)
            radius: Theme.radius
            color: Theme.surface
            clip: true
            Text {
                id: helpText
                anchors.fill: parent
                anchors.margins: Theme.margin
                color: Theme.text
                font.pixelSize: Theme.fontBody
                textFormat: Text.PlainText
                wrapMode: Text.WordWrap
                text: "Teclas do placar\n\n"
                      + "Azul: 1 Soco · 2 Chute no meio · 3 Giratório no meio · Q Chute na cabeça · 4 Giratório na cabeça · 5 Falta · Z Desfazer\n\n"
                      + "Vermelho: 6 Soco · 7 Chute no meio · 8 Giratório no meio · P Chute na cabeça · 9 Giratório na cabeça · 0 Falta · M Desfazer\n\n"
                      + "Espaço: pausa / continua\nEsc: voltar\nF1 ou ?: esta ajuda"
            }
        }
    }
}
