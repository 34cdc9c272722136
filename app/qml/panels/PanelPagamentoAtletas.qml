// SPDX-License-Identifier: MIT
import QtQuick
import Dorvel
import Dorvel.Academy

// The athlete's own payments: the event paid for, its fees and total.
UiPanel {
    id: root
    required property PanelAlunosPagController ctrl

    objectName: "PanelPagamentoAtletas"
    model: root.ctrl.panel

    AthletePaymentsContent {
        ctrl: root.ctrl
        title: "Pagamentos"
        subtitle: "Anuidade, exames e campeonatos"
    }
}
