// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dorvel
import Dorvel.Card

// The data side of the membership card: photo, registration data and the QR code.
UiPanel {
    id: root
    required property PanelCartaoAtletaController ctrl

    objectName: "PanelCartaoAtleta"
    model: root.ctrl.panel
    color: Theme.cardBackground

    // The card fills the screen above the buttons; with the platform's text large it grows
    // taller and scrolls there.
    Flickable {
        id: cardScroll
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: buttons.top
        contentHeight: card.height + 2 * Theme.spacing
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        QQC.ScrollBar.vertical: QQC.ScrollBar {}
    }

    Rectangle {
        id: card
        objectName: "cardDataSide"
        parent: cardScroll.contentItem
        x: Theme.spacing
        y: Theme.spacing
        width: cardScroll.width - 2 * Theme.spacing
        // Room for the QR code below the data, however tall the data has grown.
        height: Math.max(cardScroll.height - 2 * Theme.spacing,
                         data.y + data.height + Theme.spacing + 200 + Theme.margin)
        radius: 14
        color: Theme.cardFace
        border.color: Theme.cardEdge
        clip: true

        Rectangle {
            id: band
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            height: 52
            radius: 14
            gradient: Gradient {
                orientation: Gradient.Horizontal
                GradientStop { position: 0.0; color: Theme.blue }
                GradientStop { position: 1.0; color: Theme.blueDark }
            }
            Rectangle { anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom; height: 14; color: Theme.blueDark }
            Column {
                anchors.left: parent.left
                anchors.leftMargin: Theme.margin
                anchors.verticalCenter: parent.verticalCenter
                Text { text: "FEDERAÇÃO DE TAEKWONDO"; color: Theme.white; font.pixelSize: 14; font.bold: true; font.letterSpacing: 1 }
                Text { text: "Carteira de filiado · DORVEL System"; color: Theme.goldOnBlue; font.pixelSize: 11 }
                Accessible.role: Accessible.Heading
                Accessible.name: "Federação de Taekwondo, carteira de filiado · DORVEL System"
            }
        }
        Rectangle {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: band.bottom
            height: 4
            color: Theme.gold
        }

        RowLayout {
            id: identity
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: band.bottom
            anchors.margins: Theme.margin
            anchors.topMargin: Theme.margin + 4
            spacing: Theme.spacing

            Rectangle {
                Layout.preferredWidth: 90
                Layout.preferredHeight: 118
                color: Theme.photoBackground
                border.color: Theme.cardEdge
                radius: 6
                clip: true
                Text {
                    anchors.centerIn: parent
                    visible: !root.ctrl.fotoAtleta.hasImage
                    text: "Foto"
                    color: Theme.muted
                }
                UiImage {
                    objectName: "fotoAtleta"
                    Accessible.name: "Foto do atleta"
                    anchors.fill: parent
                    anchors.margins: 2
                    model: root.ctrl.fotoAtleta
                    smooth: true
                }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: 4
                CardField { Layout.fillWidth: true; caption: "Nome"; label: root.ctrl.ifNome; labelName: "ifNome" }
                CardField { Layout.fillWidth: true; caption: "Registro"; label: root.ctrl.ifRegZenta; labelName: "ifRegZenta" }
                CardField { Layout.fillWidth: true; caption: "Academia"; label: root.ctrl.ifAcademia; labelName: "ifAcademia" }
            }
        }

        GridLayout {
            id: data
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: identity.bottom
            anchors.margins: Theme.margin
            anchors.topMargin: Theme.spacing
            // One item a line when the text is large, so each value shows whole.
            columns: Theme.fontScale >= 1.5 ? 1 : 3
            columnSpacing: Theme.spacing
            rowSpacing: 6
            CardField { Layout.fillWidth: true; caption: "CPF"; label: root.ctrl.ifCpfNumero; labelName: "ifCpfNumero" }
            CardField { Layout.fillWidth: true; caption: "Nascimento"; label: root.ctrl.ifDTNascto; labelName: "ifDTNascto" }
            CardField { Layout.fillWidth: true; caption: "Sexo"; label: root.ctrl.ifSexo; labelName: "ifSexo" }
            CardField { Layout.fillWidth: true; caption: "Graduação"; label: root.ctrl.ifGrau; labelName: "ifGrau" }
            CardField { Layout.fillWidth: true; caption: "Faixa"; label: root.ctrl.ifFaixa; labelName: "ifFaixa" }
            CardField { Layout.fillWidth: true; caption: "Peso"; label: root.ctrl.ifPeso; labelName: "ifPeso" }
            CardField { Layout.fillWidth: true; caption: "Anuidade"; label: root.ctrl.ifAnuidade; labelName: "ifAnuidade" }
            UiLabel {
                objectName: "txStatusAnuidade"
                Layout.fillWidth: true
                Layout.columnSpan: Math.min(2, data.columns)
                Layout.alignment: Qt.AlignBottom
                model: root.ctrl.txStatusAnuidade
                font.bold: true
            }
        }

        UiImage {
            objectName: "imageQrCode"
            Accessible.name: "QR Code da carteirinha"
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.top: data.bottom
            anchors.topMargin: Theme.spacing
            anchors.bottom: parent.bottom
            anchors.bottomMargin: Theme.margin
            width: height
            model: root.ctrl.imageQrCode
        }
    }

    RowLayout {
        id: buttons
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: Theme.spacing
        spacing: Theme.spacing
        UiButton {
            objectName: "buttonBack"
            Layout.fillWidth: true
            model: root.ctrl.buttonBack
            Material.background: Theme.surface
            Material.foreground: Theme.blue
        }
        UiButton {
            objectName: "buttonAtleta"
            Layout.fillWidth: true
            model: root.ctrl.buttonAtleta
        }
    }
}
