// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dorvel
import Dorvel.Competition

// Fight set-up: the two athletes, a rules preset, rounds and durations, point values; starts the
// scoreboard and opens the fight history.
UiPanel {
    id: root
    required property PanelCompeticaoController ctrl

    objectName: "PanelCompeticao"
    model: root.ctrl.panel

    ColumnLayout {
        anchors.fill: parent
        spacing: 0
        // Under the history, out of a reader's reach as it is out of sight.
        visible: !root.ctrl.historicoVisivel

        QQC.ScrollView {
            Layout.fillWidth: true
            Layout.fillHeight: true
            contentWidth: availableWidth
            clip: true

            ColumnLayout {
                width: parent.width
                spacing: Theme.spacing

                Text {
                    Layout.fillWidth: true
                    Layout.topMargin: Theme.margin
                    horizontalAlignment: Text.AlignHCenter
                    text: "Placar de luta"
                    Accessible.role: Accessible.Heading
                    Accessible.name: text
                    color: Theme.text
                    font.pixelSize: Theme.fontTitle
                    font.bold: true
                }

                GridLayout {
                    Layout.fillWidth: true
                    Layout.leftMargin: Theme.margin
                    Layout.rightMargin: Theme.margin
                    columns: 2
                    columnSpacing: Theme.spacing
                    rowSpacing: Theme.spacing / 2

                    Text { text: "Atleta azul"; color: Theme.blue; font.pixelSize: Theme.fontBody; font.bold: true }
                    UiTextField {
                        objectName: "iFNomeAtletaAzul"
                        Layout.fillWidth: true
                        model: root.ctrl.iFNomeAtletaAzul
                        Accessible.name: "Nome do atleta azul"
                    }
                    Text { text: "Atleta vermelho"; color: Theme.red; font.pixelSize: Theme.fontBody; font.bold: true }
                    UiTextField {
                        objectName: "iFNomeAtletaVermelho"
                        Layout.fillWidth: true
                        model: root.ctrl.iFNomeAtletaVermelho
                        Accessible.name: "Nome do atleta vermelho"
                    }
                    Text { text: "Regras"; color: Theme.text; font.pixelSize: Theme.fontBody; font.bold: true }
                    UiDropdown {
                        objectName: "ddRegra"
                        Layout.fillWidth: true
                        model: root.ctrl.ddRegra
                        Accessible.name: "Regras da luta"
                    }
                    UiToggle {
                        objectName: "tgVitoriaPorRounds"
                        Layout.columnSpan: 2
                        Layout.fillWidth: true
                        model: root.ctrl.tgVitoriaPorRounds
                    }

                    Repeater {
                        model: [
                            { field: "iFTotalRounds", input: root.ctrl.iFTotalRounds, label: "Rounds" },
                            { field: "iFDuracaoRound", input: root.ctrl.iFDuracaoRound, label: "Duração do round (s)" },
                            { field: "iFDuracaoIntervalo", input: root.ctrl.iFDuracaoIntervalo, label: "Duração do intervalo (s)" },
                            { field: "iFPontosSoco", input: root.ctrl.iFPontosSoco, label: "Pontos do soco" },
                            { field: "iFPontosChuteMeio", input: root.ctrl.iFPontosChuteMeio, label: "Pontos do chute no meio" },
                            { field: "iFPontosChuteGiratorioMeioCabeca", input: root.ctrl.iFPontosChuteGiratorioMeioCabeca, label: "Pontos do giratório no meio" },
                            { field: "iFPontosChuteCabeca", input: root.ctrl.iFPontosChuteCabeca, label: "Pontos do chute na cabeça" },
                            { field: "iFPontosChuteGiratorioCabeca", input: root.ctrl.iFPontosChuteGiratorioCabeca, label: "Pontos do giratório na cabeça" },
                            { field: "iFPontosFalta", input: root.ctrl.iFPontosFalta, label: "Pontos da falta (para o adversário)" },
                            { field: "iFPontosVitoria", input: root.ctrl.iFPontosVitoria, label: "Diferença de pontos para a vitória" },
                            { field: "iFLimiteFaltas", input: root.ctrl.iFLimiteFaltas, label: "Faltas que perdem o round (0: sem limite)" },
                            { field: "iFDuracaoPontoDeOuro", input: root.ctrl.iFDuracaoPontoDeOuro, label: "Duração do ponto de ouro (s)" }
                        ]
                        delegate: RowLayout {
                            id: numberRow
                            required property var modelData
                            Layout.columnSpan: 2
                            Layout.fillWidth: true
                            spacing: Theme.spacing

                            Text {
                                Layout.fillWidth: true
                                text: numberRow.modelData.label
                                color: Theme.text
                                font.pixelSize: Theme.fontBody
                                wrapMode: Text.WordWrap
                            }
                            UiTextField {
                                objectName: numberRow.modelData.field
                                Accessible.name: numberRow.modelData.label
                                Layout.preferredWidth: 96
                                horizontalAlignment: TextInput.AlignHCenter
                                inputMethodHints: Qt.ImhDigitsOnly
                                model: numberRow.modelData.input
                            }
                        }
                    }
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.margins: Theme.margin
            spacing: Theme.spacing
            // Flat on the light page: the text takes the page's blue, not the style's white.
            UiButton {
                objectName: "btVoltar"
                Layout.fillWidth: true
                model: root.ctrl.btVoltar
                flat: true
                Material.foreground: Theme.blue
            }
            UiButton {
                objectName: "btHistorico"
                Layout.fillWidth: true
                model: root.ctrl.btHistorico
                Material.background: Theme.surface
                Material.foreground: Theme.blue
                Accessible.name: "Histórico de lutas"
            }
            UiButton {
                objectName: "btIniciaLuta"
                Layout.fillWidth: true
                model: root.ctrl.btIniciaLuta
            }
        }
    }

    FightHistory {
        anchors.fill: parent
        visible: root.ctrl.historicoVisivel
        ctrl: root.ctrl
    }
}
