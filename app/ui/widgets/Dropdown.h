// SPDX-License-Identifier: MIT
#pragma once

#include "WidgetModel.h"

#include <QStringList>

class Dropdown : public WidgetModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Widget models are owned by controllers")
    Q_PROPERTY(QStringList options READ options WRITE setOptions NOTIFY optionsChanged)
    Q_PROPERTY(int index READ index WRITE setIndex NOTIFY indexChanged)
    Q_PROPERTY(
        bool interactable READ isInteractable WRITE setInteractable NOTIFY interactableChanged)
    Q_PROPERTY(QString currentText READ currentText NOTIFY indexChanged)
public:
    explicit Dropdown(QObject *parent = nullptr);

    QStringList options() const { return m_options; }
    // Keeps the index when it is still valid, otherwise moves it to 0 (or -1 with no options).
    void setOptions(const QStringList &options);

    int index() const { return m_index; }
    // Out-of-range values are ignored. Emits valueChanged when the index changes.
    void setIndex(int index);
    void setIndexWithoutNotify(int index);

    QString currentText() const { return m_options.value(m_index); }

    bool isInteractable() const { return m_interactable; }
    void setInteractable(bool interactable);

Q_SIGNALS:
    void valueChanged(int index);
    void optionsChanged(const QStringList &options);
    void indexChanged(int index);
    void interactableChanged(bool interactable);

private:
    bool assignIndex(int index);

    QStringList m_options;
    int m_index = -1;
    bool m_interactable = true;
};
