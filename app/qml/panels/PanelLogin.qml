// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dorvel
import Dorvel.Athletes

// The login: athlete, academy or card holder, and the fight scoreboard, which needs no login.
UiPanel {
    id: root
    required property PanelLoginController ctrl

    objectName: "PanelLogin"
    model: root.ctrl.panel

    // The form scrolls when the platform's text is large.
    Flickable {
        id: scroller
        anchors.fill: parent
        contentWidth: width
        contentHeight: form.implicitHeight + 2 * Theme.margin
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        QQC.ScrollBar.vertical: QQC.ScrollBar {}
    }

    ColumnLayout {
        id: form
        parent: scroller.contentItem
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.margins: Theme.margin
        spacing: Theme.spacing

        Text {
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Layout.fillWidth: true
            text: "Entrar"
            color: Theme.blue
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }
        Text {
            Accessible.role: Accessible.StaticText
            Accessible.name: text
            Layout.fillWidth: true
            text: "Atletas entram com o registro na federação ou o CPF; academias, com o CNPJ."
            color: Theme.muted
            font.pixelSize: Theme.fontBody
            wrapMode: Text.WordWrap
        }

        Text { Accessible.role: Accessible.StaticText; Accessible.name: text; text: "Login"; color: Theme.text; font.pixelSize: Theme.fontSmall }
        UiTextField {
            objectName: "ifLogin"
            Accessible.name: "Login"
            Layout.fillWidth: true
            model: root.ctrl.ifLogin
            inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
            onAccepted: root.ctrl.onSubmit()
        }
        Text { Accessible.role: Accessible.StaticText; Accessible.name: text; text: "Senha"; color: Theme.text; font.pixelSize: Theme.fontSmall }
        UiTextField {
            objectName: "ifPassWord"
            Accessible.name: "Senha"
            passwordLabel: "Senha"
            Layout.fillWidth: true
            model: root.ctrl.ifPassWord
            inputMethodHints: Qt.ImhHiddenText | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
            onAccepted: root.ctrl.onSubmit()
        }

        UiButton {
            objectName: "buttonLoginAtleta"
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacing
            model: root.ctrl.buttonLoginAtleta
        }
        UiButton {
            objectName: "buttonLoginAcademia"
            Layout.fillWidth: true
            model: root.ctrl.buttonLoginAcademia
        }
        UiButton {
            objectName: "buttonControleJoyStick"
            Layout.fillWidth: true
            model: root.ctrl.buttonControleJoyStick
            Material.background: Theme.gold
            Material.foreground: Theme.text
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.topMargin: Theme.spacing
            height: 1
            color: Theme.outline
        }
        UiButton {
            objectName: "buttonPlacarLuta"
            Layout.fillWidth: true
            model: root.ctrl.buttonPlacarLuta
            Material.background: Theme.red
        }
        UiButton {
            objectName: "buttonBack"
            Layout.fillWidth: true
            model: root.ctrl.buttonBack
            flat: true
            Material.foreground: Theme.blue
        }
    }
}
