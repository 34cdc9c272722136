// SPDX-License-Identifier: MIT
#include "ListContainer.h"

#include "WidgetsLog.h"

ListContainer::ListContainer(QObject *parent)
    : WidgetModel(parent)
{
}

QObject *ListContainer::clone()
{
    if (!m_template) {
        qCWarning(lcWidgets) << "list" << objectName() << "has no row template";
        return nullptr;
    }
    QObject *row = m_template(this);
    if (row)
        appendRow(row);
    return row;
}

void ListContainer::appendRow(QObject *row)
{
    if (!row || m_rows.contains(row))
        return;
    row->setParent(this);
    m_rows.append(row);
    // A row deleted by someone else must not linger as a dangling entry.
    connect(row, &QObject::destroyed, this, [this](QObject *gone) {
        if (m_rows.removeOne(gone))
            Q_EMIT rowsChanged();
    });
    Q_EMIT rowsChanged();
}

void ListContainer::removeRow(int index)
{
    if (index < 0 || index >= m_rows.size())
        return;
    QObject *row = m_rows.takeAt(index);
    row->disconnect(this);
    Q_EMIT rowsChanged();
    row->deleteLater();
}

void ListContainer::clear()
{
    if (m_rows.isEmpty())
        return;
    const auto rows = std::exchange(m_rows, {});
    for (QObject *row : rows) {
        row->disconnect(this);
        row->deleteLater();
    }
    Q_EMIT rowsChanged();
}

QObject *ListContainer::findRow(const QString &name) const
{
    for (QObject *row : m_rows) {
        if (row->objectName() == name)
            return row;
    }
    return nullptr;
}

QQmlListProperty<QObject> ListContainer::rowList()
{
    // Read-only: rows are made and removed by the controller.
    return {this, &m_rows,
            [](QQmlListProperty<QObject> *list) {
                return static_cast<QList<QObject *> *>(list->data)->size();
            },
            [](QQmlListProperty<QObject> *list, qsizetype index) {
                return static_cast<QList<QObject *> *>(list->data)->value(index);
            }};
}
