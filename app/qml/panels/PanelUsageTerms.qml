// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Layouts
import Dorvel
import Dorvel.Ui

// The usage terms: read, accept with the toggle, go on with the next button.
UiPanel {
    id: root
    required property PanelUsageTermsController ctrl

    objectName: "PanelUsageTerms"
    model: root.ctrl.panel

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.spacing

        Text {
            Accessible.role: Accessible.Heading
            Accessible.name: text
            Layout.fillWidth: true
            text: "Termos de uso"
            color: Theme.blue
            font.pixelSize: Theme.fontTitle
            font.bold: true
        }

        Rectangle {
            Layout.fillWidth: true
            Layout.fillHeight: true
            color: Theme.surface
            radius: Theme.radius
            border.color: Theme.outline

            QQC.ScrollView {
                id: termsScroll
                objectName: "termsScroll"
                anchors.fill: parent
                anchors.margins: Theme.spacing
                contentWidth: availableWidth
                clip: true
                QQC.ScrollBar.vertical: QQC.ScrollBar {
                    id: termsBar
                    objectName: "termsScrollBar"
                    parent: termsScroll
                    x: termsScroll.width - width
                    y: termsScroll.topPadding
                    height: termsScroll.availableHeight
                    active: termsScroll.QQC.ScrollBar.horizontal.active
                }

                // The bar runs down the right edge, beside the text rather than over it.
                Text {
                    objectName: "termsText"
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text.replace(/<[^>]*>/g, " ")
                    width: termsScroll.availableWidth
                    rightPadding: termsBar.width + Theme.spacing / 2
                    wrapMode: Text.WordWrap
                    color: Theme.text
                    font.pixelSize: Theme.fontSmall + 1
                    lineHeight: 1.15
                    textFormat: Text.StyledText
                    text: "<b>1. Sobre o aplicativo</b><br>"
                        + "O DORVEL System é o aplicativo oficial da federação estadual de taekwondo para "
                        + "atletas, academias e árbitros filiados. Ele permite consultar e corrigir o "
                        + "cadastro, apresentar a carteirinha de filiado, acompanhar eventos e usar o "
                        + "placar de luta.<br><br>"
                        + "<b>2. Cadastro e senha</b><br>"
                        + "O acesso é feito com o registro na federação, o CPF ou o CNPJ da academia e a "
                        + "senha fornecida pela federação. A senha é pessoal e intransferível; guarde-a "
                        + "em segredo. O aplicativo guarda o último acesso apenas no armazenamento "
                        + "seguro do aparelho, e nunca o envia a terceiros.<br><br>"
                        + "<b>3. Dados pessoais</b><br>"
                        + "Os dados do cadastro (nome, CPF, data de nascimento, e-mail, celular, peso, "
                        + "sexo e foto) são tratados pela federação para a filiação, a inscrição em "
                        + "eventos e a emissão da carteirinha, conforme a Lei Geral de Proteção de Dados "
                        + "(Lei nº 13.709/2018). Você pode pedir à federação a correção ou a exclusão dos "
                        + "seus dados a qualquer momento.<br><br>"
                        + "<b>4. Carteirinha digital</b><br>"
                        + "A carteirinha exibida no aplicativo tem o mesmo valor da carteirinha impressa "
                        + "enquanto a filiação estiver em dia. O código QR identifica o filiado e não "
                        + "contém a senha. Não compartilhe capturas de tela da sua carteirinha.<br><br>"
                        + "<b>5. Responsabilidades</b><br>"
                        + "As informações enviadas pelo aplicativo devem ser verdadeiras. O uso indevido "
                        + "da conta, de dados de terceiros ou do placar em competições oficiais sem "
                        + "autorização da arbitragem pode levar à suspensão do acesso.<br><br>"
                        + "<b>6. Conexão e custos</b><br>"
                        + "O aplicativo precisa de acesso à Internet. Eventuais custos de dados móveis são "
                        + "de responsabilidade do usuário.<br><br>"
                        + "<b>7. Alterações</b><br>"
                        + "Estes termos podem ser atualizados pela federação. A versão em vigor fica "
                        + "sempre disponível neste aplicativo."
                }
            }
        }

        UiToggle {
            objectName: "tgUsageTerms"
            Layout.fillWidth: true
            model: root.ctrl.tgUsageTerms
        }

        UiButton {
            objectName: "buttonNext"
            Layout.fillWidth: true
            model: root.ctrl.buttonNext
        }
    }
}
