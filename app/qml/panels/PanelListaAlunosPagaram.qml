// SPDX-License-Identifier: MIT
import QtQuick
import Dorvel
import Dorvel.Academy

// The academy's receipts: what its athletes paid for, and the way to their records.
UiPanel {
    id: root
    required property PanelAlunosPagController ctrl

    objectName: "PanelListaAlunosPagaram"
    model: root.ctrl.panel

    AthletePaymentsContent {
        ctrl: root.ctrl
        title: "Recebimentos"
        subtitle: "Pagamentos dos atletas da academia"
    }
}
