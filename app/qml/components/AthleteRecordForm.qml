// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Layouts
import Dorvel
import Dorvel.Athletes

// An athlete's record as a form: the photo with the registration number and the name beside it,
// the other fields two by two below, then the sex. The athlete's own panel and the academy's
// athlete records both show it; what only one panel has (a search beside a field, a way to its
// list) goes into the form's slots, so that Tab and a reader still meet it where it is drawn.
ColumnLayout {
    id: root
    required property AthleteRecordFields fields
    // The academy looks its athletes up by registration number, so its form leads with that;
    // the athlete's own record leads with his name.
    property bool registrationFirst: false
    // Drawn in the photo's place while there is no photo; none for a panel that shows a picture
    // of its own then.
    property string noPhotoText
    property string passwordCaption: "Senha"
    // Beside the registration field, beside the name field, and under both.
    property alias registrationActions: registrationActionsRow.data
    property alias nameActions: nameActionsRow.data
    property alias identityActions: identityActionsColumn.data

    spacing: Theme.spacing / 2

    // Each field is declared once and the order is the panel's: the blocks are put into the
    // identity column afresh, one after the other, so the item order that the layout, the Tab
    // chain and a reader's walk all follow is the one drawn.
    function placeIdentity() {
        const order = root.registrationFirst ? [registrationBlock, nameBlock] : [nameBlock, registrationBlock]
        for (const block of order.concat([identityActionsColumn])) {
            block.parent = null
            block.parent = identityColumn
        }
    }
    onRegistrationFirstChanged: root.placeIdentity()
    Component.onCompleted: root.placeIdentity()

    // Who the record is, set a little apart from the details below.
    RowLayout {
        Layout.fillWidth: true
        Layout.bottomMargin: Theme.spacing / 2
        spacing: Theme.spacing

        Rectangle {
            Layout.preferredWidth: 96
            Layout.preferredHeight: 128
            Layout.alignment: Qt.AlignTop
            color: Theme.photoBackground
            radius: Theme.radius
            clip: true
            Text {
                Accessible.role: Accessible.StaticText
                Accessible.name: text
                anchors.centerIn: parent
                visible: root.noPhotoText !== "" && !root.fields.fotoAtleta.hasImage
                text: root.noPhotoText
                color: Theme.muted
                font.pixelSize: Theme.fontSmall
            }
            UiImage {
                objectName: "fotoAtleta"
                Accessible.name: "Foto do atleta"
                anchors.fill: parent
                model: root.fields.fotoAtleta
                smooth: true
            }
        }

        ColumnLayout {
            id: identityColumn
            Layout.fillWidth: true
            spacing: 2

            ColumnLayout {
                id: nameBlock
                Layout.fillWidth: true
                spacing: 2
                FormLabel { text: "Nome" }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacing / 2
                    UiTextField {
                        objectName: "ifNome"
                        Accessible.name: "Nome"
                        Layout.fillWidth: true
                        model: root.fields.ifNome
                    }
                    RowLayout {
                        id: nameActionsRow
                        visible: nameActionsRow.children.length > 0
                        spacing: Theme.spacing / 2
                    }
                }
            }
            ColumnLayout {
                id: registrationBlock
                Layout.fillWidth: true
                spacing: 2
                FormLabel { text: "Registro" }
                RowLayout {
                    Layout.fillWidth: true
                    spacing: Theme.spacing / 2
                    UiTextField {
                        objectName: "ifRegZenta"
                        Accessible.name: "Registro"
                        Layout.fillWidth: true
                        model: root.fields.ifRegZenta
                        inputMethodHints: Qt.ImhNoAutoUppercase | Qt.ImhNoPredictiveText
                    }
                    RowLayout {
                        id: registrationActionsRow
                        visible: registrationActionsRow.children.length > 0
                        spacing: Theme.spacing / 2
                    }
                }
            }
            ColumnLayout {
                id: identityActionsColumn
                Layout.fillWidth: true
                // As wide as the column even when nothing in it stretches, so that an action
                // can sit at its right.
                Layout.maximumWidth: Infinity
                visible: identityActionsColumn.children.length > 0
                spacing: 2
            }
        }
    }

    GridLayout {
        Layout.fillWidth: true
        columns: 2
        columnSpacing: Theme.spacing
        rowSpacing: 2

        FormLabel { text: "CPF" }
        FormLabel { text: "Nascimento" }
        UiMaskedTextField {
            objectName: "ifCpfNumero"
            Accessible.name: "CPF"
            Layout.fillWidth: true
            model: root.fields.ifCpfNumero
            mask: root.fields.maskCpf
        }
        UiMaskedTextField {
            objectName: "ifDTNascto"
            Accessible.name: "Nascimento"
            Layout.fillWidth: true
            model: root.fields.ifDTNascto
            mask: root.fields.maskDate
        }

        FormLabel { text: "Graduação" }
        FormLabel { text: "Faixa" }
        UiTextField { objectName: "ifGrau"; Accessible.name: "Graduação"; Layout.fillWidth: true; model: root.fields.ifGrau }
        UiTextField { objectName: "ifFaixa"; Accessible.name: "Faixa"; Layout.fillWidth: true; model: root.fields.ifFaixa }

        FormLabel { text: "Anuidade" }
        FormLabel { text: "Carência" }
        UiTextField { objectName: "ifAnuidade"; Accessible.name: "Anuidade"; Layout.fillWidth: true; model: root.fields.ifAnuidade }
        UiTextField { objectName: "ifCarencia"; Accessible.name: "Carência"; Layout.fillWidth: true; model: root.fields.ifCarencia }

        FormLabel { text: "Academia"; Layout.columnSpan: 2 }
        UiTextField {
            objectName: "ifAcademia"
            Accessible.name: "Academia"
            Layout.columnSpan: 2
            Layout.fillWidth: true
            model: root.fields.ifAcademia
        }

        FormLabel { text: "E-mail"; Layout.columnSpan: 2 }
        UiTextField {
            objectName: "ifEMail"
            Accessible.name: "E-mail"
            Layout.columnSpan: 2
            Layout.fillWidth: true
            model: root.fields.ifEMail
            inputMethodHints: Qt.ImhEmailCharactersOnly
        }

        FormLabel { text: "Celular" }
        FormLabel { text: "Peso (kg)" }
        UiMaskedTextField {
            objectName: "ifCelPhone"
            Accessible.name: "Celular"
            Layout.fillWidth: true
            model: root.fields.ifCelPhone
            mask: root.fields.maskCelPhone
        }
        UiTextField {
            objectName: "ifPeso"
            Accessible.name: "Peso (kg)"
            Layout.fillWidth: true
            model: root.fields.ifPeso
            inputMethodHints: Qt.ImhDigitsOnly
        }

        FormLabel { text: root.passwordCaption; Layout.columnSpan: 2 }
        UiTextField {
            objectName: "ifSenha"
            Accessible.name: "Senha"
            passwordLabel: "Senha"
            Layout.columnSpan: 2
            Layout.fillWidth: true
            model: root.fields.ifSenha
            inputMethodHints: Qt.ImhHiddenText | Qt.ImhNoPredictiveText | Qt.ImhSensitiveData
        }
    }

    Flow {
        // The two choices side by side, one under the other when the text is large.
        Layout.fillWidth: true
        spacing: Theme.spacing
        UiToggle { objectName: "tgMasc"; model: root.fields.tgMasc }
        UiToggle { objectName: "tgFem"; model: root.fields.tgFem }
    }
}
