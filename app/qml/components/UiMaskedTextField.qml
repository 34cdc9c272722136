// SPDX-License-Identifier: MIT
import QtQuick
import Dorvel
import Dorvel.Masks

// An InputField view with an input mask on it (InputFieldMaskCPF, ...). The model keeps the raw
// digits; the field itself shows the mask's display form ("123.456.789-09"), so the cursor, a
// selection, a copy and a screen reader all meet the text as it is shown. What is typed is read
// back as digits: a separator or any other character is dropped, and a digit past the mask's
// length is refused.
UiTextField {
    id: root
    // The InputFieldMask* attached to `model`.
    required property InputFieldMask mask

    readonly property bool masked: (root.mask?.textMask ?? null) !== null
    // The display form, as the mask writes it; the raw text until the mask is set up.
    readonly property string shown: root.masked ? root.mask.textMask.text : (root.model?.text ?? "")

    writesModel: false
    maximumLength: 32767
    inputMethodHints: Qt.ImhDigitsOnly

    function digitsIn(text) {
        return text.replace(/[^0-9]/g, "")
    }
    // Shows the display form with the cursor after the given number of digits (at the end when
    // negative).
    function refresh(digitsBeforeCursor) {
        if (root.text !== root.shown)
            root.text = root.shown
        if (digitsBeforeCursor < 0) {
            root.cursorPosition = root.activeFocus || root.focus ? root.text.length : 0
            return
        }
        let position = 0
        for (let seen = 0; position < root.text.length && seen < digitsBeforeCursor; ++position) {
            if (root.text[position] >= "0" && root.text[position] <= "9")
                ++seen
        }
        root.cursorPosition = position
    }

    // While a key is handled, the handler places the cursor itself.
    property bool editing: false
    onShownChanged: if (!root.editing) root.refresh(-1)
    Component.onCompleted: root.refresh(-1)
    onTextEdited: {
        if (!root.model)
            return
        const before = root.digitsIn(root.text.slice(0, root.cursorPosition)).length
        const digits = root.digitsIn(root.text)
        const limit = root.mask ? root.mask.maxLength : 0
        if (limit > 0 && digits.length > limit) {
            root.refresh(before - (digits.length - root.model.text.length))
            return
        }
        root.editing = true
        if (digits !== root.model.text)
            root.model.text = digits
        root.editing = false
        root.refresh(before)
    }

    // The display form by name, for tools and tests that read it without the field.
    Text {
        objectName: root.objectName + "TextMask"
        visible: false
        text: root.shown
        Accessible.ignored: true
    }
}
