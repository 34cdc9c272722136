// SPDX-License-Identifier: MIT
import QtQuick
import QtQuick.Controls as QQC
import Dorvel
import Dorvel.Ui

// View of an InputField model: typing writes the model, the model's text shows here.
QQC.TextField {
    id: root
    required property InputField model
    // Typing writes the model as typed; a view that writes it in its own way turns this off.
    property bool writesModel: true

    text: root.model?.text ?? ""
    placeholderText: root.model?.placeholder ?? ""
    visible: root.model?.visible ?? false
    enabled: root.model?.interactable ?? false
    maximumLength: (root.model?.maxLength ?? 0) > 0 ? root.model.maxLength : 32767
    echoMode: (root.model?.password ?? false) ? TextInput.Password : TextInput.Normal
    font.pixelSize: Theme.fontBody
    selectByMouse: true
    // What a password field is for ("Senha"). Qt Quick drops a password field's accessible name
    // and resets its description as the text changes; readers announce the description, so it is
    // set again after each of those changes.
    property string passwordLabel
    Accessible.description: (root.echoMode, root.text, root.placeholderText, root.visible, root.enabled,
                             root.echoMode === TextInput.Normal ? "" : root.passwordLabel)

    onTextEdited: if (root.model && root.writesModel) root.model.text = root.text
    onEditingFinished: if (root.model) root.model.endEditing()
}
