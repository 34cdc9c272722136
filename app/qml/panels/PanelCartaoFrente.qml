// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls.Material
import QtQuick.Layouts
import Dorvel
import Dorvel.Card

// The front of the membership card: the white card with the belt's colour (up to the 3rd Dan)
// or the black-belt design, name, registration number and the QR code, once on the card and once
// large below it for scanners.
UiPanel {
    id: root
    required property PanelCartaoFrenteController ctrl

    objectName: "PanelCartaoFrente"
    model: root.ctrl.panel
    color: Theme.cardBackground

    Item {
        id: card
        objectName: "cardFront"
        anchors.top: parent.top
        anchors.topMargin: Theme.margin
        anchors.horizontalCenter: parent.horizontalCenter
        width: parent.width - 2 * Theme.spacing
        height: Math.round(width * 0.63)

        // Up to the 3rd Dan.
        UiGroup {
            objectName: "cartaoBranca"
            anchors.fill: parent
            model: root.ctrl.cartaoBranca

            Rectangle {
                anchors.fill: parent
                radius: 14
                color: Theme.cardFace
                border.color: Theme.cardEdge
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.top: parent.top
                height: 40
                radius: 14
                color: Theme.blue
                Rectangle { anchors.left: parent.left; anchors.right: parent.right; anchors.bottom: parent.bottom; height: 14; color: Theme.blue }
                Text {
                    Accessible.role: Accessible.StaticText
                    Accessible.name: text
                    anchors.left: parent.left
                    anchors.leftMargin: Theme.margin
                    anchors.verticalCenter: parent.verticalCenter
                    text: "FEDERAÇÃO DE TAEKWONDO"
                    color: Theme.white
                    font.pixelSize: 14
                    font.bold: true
                    font.letterSpacing: 1
                }
            }
            // The belt across the card.
            UiGradient {
                objectName: "gradienteCorFaixa"
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 34
                height: 30
                border.color: Theme.cardBeltEdge
                model: root.ctrl.gradienteCorFaixa
            }
            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: 34
                radius: 14
                color: Theme.cardFace
                border.color: Theme.cardEdge
                Rectangle { anchors.left: parent.left; anchors.right: parent.right; anchors.top: parent.top; anchors.leftMargin: 1; anchors.rightMargin: 1; height: 14; color: Theme.cardFace }
            }
            Column {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.leftMargin: Theme.margin
                anchors.topMargin: 52
                width: parent.width * 0.62
                spacing: 4
                UiLabel { objectName: "txNomeBranca"; width: parent.width; model: root.ctrl.txNomeBranca; font.pixelSize: 18; font.bold: true; maximumLineCount: 2; elide: Text.ElideRight }
                UiLabel { objectName: "txRegZentaBranca"; width: parent.width; model: root.ctrl.txRegZentaBranca; color: Theme.muted; font.pixelSize: 15 }
            }
            UiLabel {
                objectName: "txtGub"
                anchors.right: qrSmallWhite.left
                anchors.rightMargin: Theme.spacing
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 70
                model: root.ctrl.txtGub
                color: Theme.blue
                font.pixelSize: 34
                font.bold: true
            }
            Item {
                id: qrSmallWhite
                anchors.right: parent.right
                anchors.top: parent.top
                anchors.rightMargin: Theme.spacing
                anchors.topMargin: 48
                width: 84
                height: 84
            }
        }

        // From the 4th Dan and for the Pon degrees.
        UiGroup {
            objectName: "panel4"
            anchors.fill: parent
            model: root.ctrl.panel4

            UiImage {
                objectName: "cartaoResto"
                // The card's printed design, behind the texts.
                Accessible.ignored: true
                anchors.fill: parent
                model: root.ctrl.cartaoResto
                smooth: true
            }
            Text {
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.margins: Theme.margin
                text: "FEDERAÇÃO DE TAEKWONDO"
                color: Theme.gold
                font.pixelSize: 14
                font.bold: true
                font.letterSpacing: 1
            }
            Column {
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.leftMargin: Theme.margin
                anchors.topMargin: 52
                width: parent.width * 0.62
                spacing: 4
                UiLabel { objectName: "txNome"; width: parent.width; model: root.ctrl.txNome; color: Theme.white; font.pixelSize: 18; font.bold: true; maximumLineCount: 2; elide: Text.ElideRight }
                UiLabel { objectName: "txRegZenta"; width: parent.width; model: root.ctrl.txRegZenta; color: Theme.gold; font.pixelSize: 15 }
            }
        }

        // Whether the annuity is paid, on a white tag so it reads on the dark designs too.
        Rectangle {
            objectName: "annuityTag"
            anchors.left: parent.left
            anchors.bottom: parent.bottom
            anchors.leftMargin: Theme.margin
            anchors.bottomMargin: 6
            width: annuityStatus.implicitWidth + 2 * Theme.spacing
            height: annuityStatus.implicitHeight + 4
            radius: height / 2
            color: Theme.white
            visible: root.ctrl.txStatusAnuidade.visible
            UiLabel {
                id: annuityStatus
                objectName: "txStatusAnuidade"
                anchors.centerIn: parent
                model: root.ctrl.txStatusAnuidade
                font.pixelSize: Theme.fontSmall
                font.bold: true
                wrapMode: Text.NoWrap
            }
        }

        // The code on the card, in a white frame so it reads on the dark designs too.
        Rectangle {
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.rightMargin: Theme.spacing
            anchors.topMargin: 48
            width: 84
            height: 84
            radius: 4
            color: Theme.white
            UiImage {
                objectName: "imageQrCode0"
                // The same code as the large one below: read once.
                Accessible.ignored: true
                anchors.fill: parent
                anchors.margins: 2
                model: root.ctrl.imageQrCode0
            }
        }
    }

    Rectangle {
        anchors.top: card.bottom
        anchors.topMargin: Theme.margin
        anchors.bottom: buttons.top
        anchors.bottomMargin: Theme.margin
        anchors.horizontalCenter: parent.horizontalCenter
        // Square where the room allows, never wider than the screen: a code cut at its sides
        // loses the quiet zone a reader needs.
        width: Math.min(height, parent.width - 2 * Theme.margin)
        color: Theme.white
        radius: Theme.radius
        UiImage {
            objectName: "imageQrCode1"
            Accessible.name: "QR Code da carteirinha"
            anchors.fill: parent
            anchors.margins: 6
            model: root.ctrl.imageQrCode1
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
