// SPDX-License-Identifier: MIT
import QtQuick
import Dorvel
import Dorvel.Academy

// Athletes of the academy for an event: on to the payment variant, or to the athlete records.
UiPanel {
    id: root
    required property PanelListaAlunosSelecaoPagController ctrl

    objectName: "PanelListaAlunosPag"
    model: root.ctrl.panel

    AthleteSelectionContent {
        ctrl: root.ctrl
        title: "Inscrição e pagamento"
        buttons: [root.ctrl.buttonCarregar, root.ctrl.buttonAdicionar, root.ctrl.buttonPagar]
    }
}
