// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dorvel
import Dorvel.Athletes

// The athlete's own record: what the federation holds, the fields he may correct, and the ways
// to the photo, the belt knowledge, payments, details and the event desk.
UiPanel {
    id: root
    required property PanelAtletaController ctrl

    objectName: "PanelAtleta"
    model: root.ctrl.panel

    QQC.ScrollView {
        id: scroll
        anchors.fill: parent
        contentWidth: availableWidth

        ColumnLayout {
            width: scroll.availableWidth
            spacing: Theme.spacing / 2

            AthleteRecordForm {
                Layout.fillWidth: true
                Layout.margins: Theme.margin
                Layout.bottomMargin: 0
                fields: root.ctrl.recordFields
                noPhotoText: "Sem foto"
            }

            UiButton {
                objectName: "buttonSalvarAtleta"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                model: root.ctrl.buttonSalvarAtleta
            }

            GridLayout {
                Layout.fillWidth: true
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                Layout.bottomMargin: Theme.margin
                columns: 3
                columnSpacing: Theme.spacing / 2
                rowSpacing: Theme.spacing / 2

                Repeater {
                    model: [
                        root.ctrl.buttonCapturarFoto,
                        root.ctrl.buttonConhecimentoFaixa,
                        root.ctrl.buttonCampeonato,
                        root.ctrl.buttonPayment,
                        root.ctrl.buttonDetalhes,
                        root.ctrl.buttonBack
                    ]
                    delegate: UiButton {
                        required property var modelData
                        objectName: modelData.objectName
                        Layout.fillWidth: true
                        model: modelData
                        font.pixelSize: Theme.fontSmall
                        // The short captions, said in full to a reader.
                        Accessible.description: ({
                            buttonCapturarFoto: "Tirar uma nova foto do atleta",
                            buttonConhecimentoFaixa: "O conhecimento exigido para a faixa atual",
                            buttonCampeonato: "Mesa do árbitro dos campeonatos",
                            buttonPayment: "Pagamentos do atleta",
                            buttonDetalhes: "Eventos e graduações do atleta"
                        })[modelData.objectName] ?? ""
                        Material.background: modelData.objectName === "buttonBack" ? Theme.surface : Theme.blueDark
                        Material.foreground: modelData.objectName === "buttonBack" ? Theme.blue : Theme.white
                    }
                }
            }
        }
    }
}
