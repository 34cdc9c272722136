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
    // The hint shows only where it fits whole (large text, a narrow field); a reader always
    // has it as the description.
    // (Decided after layout, not bound: the hint changes the field's padding, which changes the
    // room it has.)
    function fitHint() {
        root.placeholderText = hintMetrics.width <= root.width - root.leftPadding - root.rightPadding
                ? hintMetrics.text : ""
    }
    onWidthChanged: fitLater.restart()
    Component.onCompleted: root.fitHint()
    Timer {
        id: fitLater
        interval: 0
        onTriggered: root.fitHint()
    }
    TextMetrics {
        id: hintMetrics
        font: root.font
        text: root.model?.placeholder ?? ""
        onWidthChanged: fitLater.restart()
    }
    visible: root.model?.visible ?? false
    enabled: root.model?.interactable ?? false
    maximumLength: (root.model?.maxLength ?? 0) > 0 ? root.model.maxLength : 32767
    echoMode: (root.model?.password ?? false) ? TextInput.Password : TextInput.Normal
    font.pixelSize: Theme.fontBody
    // A field that only shows data is still read: dark text, not the style's faint grey.
    color: root.enabled ? Theme.text : Theme.textDisabled
    // A set width to start from, which layouts stretch: the width must not follow the hint,
    // which follows the width.
    implicitWidth: 160
    selectByMouse: true
    // What a password field is for ("Senha"). Qt Quick drops a password field's accessible name
    // and resets its description as the text changes; readers announce the description, so it is
    // set again after each of those changes.
    property string passwordLabel
    Accessible.description: (root.echoMode, root.text, root.placeholderText, root.visible, root.enabled,
                             root.echoMode === TextInput.Normal ? hintMetrics.text : root.passwordLabel)

    // A field that is not being edited shows the start of a text too long for it; one that
    // takes the focus puts the cursor at the end, to go on typing.
    onTextChanged: if (!root.activeFocus && !root.focus) root.cursorPosition = 0
    onActiveFocusChanged: root.cursorPosition = root.activeFocus ? root.text.length : 0
    onFocusChanged: if (root.focus) root.cursorPosition = root.text.length

    onTextEdited: if (root.model && root.writesModel) root.model.text = root.text
    onEditingFinished: if (root.model) root.model.endEditing()
}
