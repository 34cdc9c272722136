// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Dorvel
import Dorvel.Ui

// Fight set-up: the two athletes, rounds and durations, point values; starts the scoreboard.
UiPanel {
    id: root
    required property PanelController ctrl

    objectName: "PanelCompeticao"
    model: root.ctrl.panel

    QQC.ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: parent.width
            spacing: Theme.spacing

            Text {
                Layout.fillWidth: true
                Layout.topMargin: Theme.margin
                horizontalAlignment: Text.AlignHCenter
                text: "Placar de luta"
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
                }
                Text { text: "Atleta vermelho"; color: Theme.red; font.pixelSize: Theme.fontBody; font.bold: true }
                UiTextField {
                    objectName: "iFNomeAtletaVermelho"
                    Layout.fillWidth: true
                    model: root.ctrl.iFNomeAtletaVermelho
                }

                Repeater {
                    model: [
                        { field: "iFTotalRounds", label: "Rounds" },
                        { field: "iFDuracaoRound", label: "Duração do round (s)" },
                        { field: "iFDuracaoIntervalo", label: "Duração do intervalo (s)" },
                        { field: "iFPontosSoco", label: "Pontos do soco" },
                        { field: "iFPontosChuteMeio", label: "Pontos do chute no meio" },
                        { field: "iFPontosChuteGiratorioMeioCabeca", label: "Giratório no meio ou chute na cabeça" },
                        { field: "iFPontosChuteGiratorioCabeca", label: "Giratório na cabeça" },
                        { field: "iFPontosFalta", label: "Pontos da falta" },
                        { field: "iFPontosVitoria", label: "Diferença para a vitória" }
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
                            Layout.preferredWidth: 96
                            horizontalAlignment: TextInput.AlignHCenter
                            inputMethodHints: Qt.ImhDigitsOnly
                            model: root.ctrl[numberRow.modelData.field]
                        }
                    }
                }
            }

            RowLayout {
                Layout.fillWidth: true
                Layout.margins: Theme.margin
                spacing: Theme.spacing
                UiButton {
                    objectName: "btVoltar"
                    Layout.fillWidth: true
                    model: root.ctrl.btVoltar
                    flat: true
                }
                UiButton {
                    objectName: "btIniciaLuta"
                    Layout.fillWidth: true
                    model: root.ctrl.btIniciaLuta
                }
            }
        }
    }
}
