// SPDX-License-Identifier: MIT
#pragma once

#include "WidgetModel.h"

#include <QString>

class InputField : public WidgetModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Widget models are owned by controllers")
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder NOTIFY placeholderChanged)
    Q_PROPERTY(
        bool interactable READ isInteractable WRITE setInteractable NOTIFY interactableChanged)
    Q_PROPERTY(int maxLength READ maxLength WRITE setMaxLength NOTIFY maxLengthChanged)
    Q_PROPERTY(bool password READ isPassword WRITE setPassword NOTIFY passwordChanged)
public:
    explicit InputField(QObject *parent = nullptr);

    QString text() const { return m_text; }
    // Emits valueChanged(text) when the text changes, whoever changes it; a longer text than
    // maxLength is cut, as the view would have refused the extra characters.
    void setText(const QString &text);
    // Sets the text without valueChanged, for controllers that reformat a field from inside
    // their own valueChanged handler (the masks do).
    void setTextWithoutNotify(const QString &text);

    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString &placeholder);

    bool isInteractable() const { return m_interactable; }
    void setInteractable(bool interactable);

    // 0 means no limit.
    int maxLength() const { return m_maxLength; }
    void setMaxLength(int maxLength);

    bool isPassword() const { return m_password; }
    void setPassword(bool password);

    // The view calls this when editing finishes (return pressed or focus lost).
    Q_INVOKABLE void endEditing();

Q_SIGNALS:
    void valueChanged(const QString &text);
    void endEdit(const QString &text);
    void textChanged(const QString &text);
    void placeholderChanged(const QString &placeholder);
    void interactableChanged(bool interactable);
    void maxLengthChanged(int maxLength);
    void passwordChanged(bool password);

private:
    QString limited(const QString &text) const;

    QString m_text;
    QString m_placeholder;
    bool m_interactable = true;
    int m_maxLength = 0;
    bool m_password = false;
};
