// SPDX-License-Identifier: MIT
#pragma once

#include "WidgetModel.h"

#include <QList>
#include <QQmlListProperty>

#include <functional>

// A container of rows. A row is a QObject (usually holding widget models as named children) made
// by the row template; clone() makes a new row, as a panel clones its list-item template once per
// list entry. The container owns its rows. The view draws each row with the panel's delegate.
class ListContainer : public WidgetModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Widget models are owned by controllers")
    // A list property, not a QList: the QML tools of this Qt know no QList of objects.
    Q_PROPERTY(QQmlListProperty<QObject> rows READ rowList NOTIFY rowsChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
public:
    using RowTemplate = std::function<QObject *(QObject *parent)>;

    explicit ListContainer(QObject *parent = nullptr);

    void setRowTemplate(RowTemplate rowTemplate) { m_template = std::move(rowTemplate); }
    bool hasRowTemplate() const { return bool(m_template); }

    // Appends a new row built by the template; null (and a warning) without a template.
    QObject *clone();
    // Takes ownership of a row built elsewhere (fixed rows laid out by the panel).
    void appendRow(QObject *row);
    void removeRow(int index);
    void clear();

    QList<QObject *> rows() const { return m_rows; }
    QQmlListProperty<QObject> rowList();
    int count() const { return int(m_rows.size()); }
    QObject *row(int index) const { return m_rows.value(index); }
    // The row with this objectName, or null: containers are searched by child name.
    Q_INVOKABLE QObject *findRow(const QString &name) const;

Q_SIGNALS:
    void rowsChanged();

private:
    RowTemplate m_template;
    QList<QObject *> m_rows;
};
