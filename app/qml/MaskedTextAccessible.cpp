// SPDX-License-Identifier: MIT
#include "MaskedTextAccessible.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QQuickItem>

using namespace Qt::StringLiterals;

namespace {

bool g_creatingInner = false;

class MaskedTextInterface : public QAccessibleInterface, public QAccessibleTextInterface
{
public:
    MaskedTextInterface(QObject *object, QAccessibleInterface *inner)
        : m_object(object)
        , m_inner(inner)
        , m_innerId(QAccessible::uniqueId(inner))
    {
    }

    ~MaskedTextInterface() override
    {
        // Qt Quick's interface sits in the cache under an id of its own; it goes with ours.
        if (QAccessible::accessibleInterface(m_innerId) == m_inner)
            QAccessible::deleteAccessibleInterface(m_innerId);
    }

    // TextInput.Password and PasswordEchoOnEdit; NoEcho shows nothing at all.
    bool masking() const
    {
        const int mode = m_object ? m_object->property("echoMode").toInt() : 0;
        return mode != 0;
    }
    QString shown() const
    {
        QString real = m_object ? m_object->property("text").toString() : QString();
        if (!masking())
            return real;
        if (m_object->property("echoMode").toInt() == 1) // NoEcho
            return {};
        const QString mask = m_object->property("passwordCharacter").toString();
        return QString(real.size(), mask.isEmpty() ? QChar(0x2022) : mask.at(0));
    }

    bool isValid() const override { return m_object && m_inner->isValid(); }
    QObject *object() const override { return m_object; }
    QWindow *window() const override { return m_inner->window(); }
    QList<std::pair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override
    {
        return m_inner->relations(match);
    }
    QAccessibleInterface *focusChild() const override { return m_inner->focusChild(); }
    QAccessibleInterface *childAt(int x, int y) const override { return m_inner->childAt(x, y); }
    QAccessibleInterface *parent() const override { return m_inner->parent(); }
    QAccessibleInterface *child(int index) const override { return m_inner->child(index); }
    int childCount() const override { return m_inner->childCount(); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return m_inner->indexOfChild(child);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value && masking())
            return shown();
        return m_inner->text(t);
    }
    void setText(QAccessible::Text t, const QString &text) override { m_inner->setText(t, text); }
    QRect rect() const override { return m_inner->rect(); }
    QAccessible::Role role() const override { return m_inner->role(); }
    QAccessible::State state() const override
    {
        QAccessible::State s = m_inner->state();
        if (masking())
            s.passwordEdit = true;
        return s;
    }
    QColor foregroundColor() const override { return m_inner->foregroundColor(); }
    QColor backgroundColor() const override { return m_inner->backgroundColor(); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && m_inner->textInterface())
            return static_cast<QAccessibleTextInterface *>(this);
        return m_inner->interface_cast(type);
    }

    // The text interface: what is read goes through shown(); the rest is Qt Quick's.
    QString text(int startOffset, int endOffset) const override
    {
        if (!masking())
            return innerText()->text(startOffset, endOffset);
        const QString s = shown();
        startOffset = qBound(0, startOffset, int(s.size()));
        endOffset = endOffset < 0 ? int(s.size()) : qBound(startOffset, endOffset, int(s.size()));
        return s.mid(startOffset, endOffset - startOffset);
    }
    int characterCount() const override
    {
        return masking() ? int(shown().size()) : innerText()->characterCount();
    }
    void selection(int i, int *start, int *end) const override
    {
        innerText()->selection(i, start, end);
    }
    int selectionCount() const override { return innerText()->selectionCount(); }
    void addSelection(int start, int end) override { innerText()->addSelection(start, end); }
    void removeSelection(int i) override { innerText()->removeSelection(i); }
    void setSelection(int i, int start, int end) override
    {
        innerText()->setSelection(i, start, end);
    }
    int cursorPosition() const override { return innerText()->cursorPosition(); }
    void setCursorPosition(int position) override { innerText()->setCursorPosition(position); }
    QRect characterRect(int offset) const override { return innerText()->characterRect(offset); }
    int offsetAtPoint(const QPoint &point) const override
    {
        return innerText()->offsetAtPoint(point);
    }
    void scrollToSubstring(int start, int end) override
    {
        innerText()->scrollToSubstring(start, end);
    }
    QString attributes(int offset, int *start, int *end) const override
    {
        return innerText()->attributes(offset, start, end);
    }
    // Words and lines of a masked text would give away where its spaces are: the whole mask is
    // one piece.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                             int *end) const override
    {
        if (!masking())
            return innerText()->textBeforeOffset(offset, type, start, end);
        return QAccessibleTextInterface::textBeforeOffset(offset, QAccessible::CharBoundary, start,
                                                          end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                            int *end) const override
    {
        if (!masking())
            return innerText()->textAfterOffset(offset, type, start, end);
        return QAccessibleTextInterface::textAfterOffset(offset, QAccessible::CharBoundary, start,
                                                         end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start,
                         int *end) const override
    {
        if (!masking())
            return innerText()->textAtOffset(offset, type, start, end);
        return QAccessibleTextInterface::textAtOffset(offset, QAccessible::CharBoundary, start,
                                                      end);
    }

private:
    QAccessibleTextInterface *innerText() const { return m_inner->textInterface(); }

    QPointer<QObject> m_object;
    QAccessibleInterface *m_inner;
    QAccessible::Id m_innerId;
};

QAccessibleInterface *factory(const QString &className, QObject *object)
{
    if (g_creatingInner || className != "QQuickTextInput"_L1 || !object)
        return nullptr;
    // Qt Quick's own interface for the item, made (and cached) by Qt as if this factory did
    // not exist; ours then takes its place as the one the bridge and events see.
    g_creatingInner = true;
    QAccessibleInterface *inner = QAccessible::queryAccessibleInterface(object);
    g_creatingInner = false;
    if (!inner)
        return nullptr; // an item Qt Quick keeps off the bus
    return new MaskedTextInterface(object, inner);
}

} // namespace

void MaskedTextAccessible::install()
{
    static bool installed = false;
    if (installed)
        return;
    installed = true;
    QAccessible::installFactory(factory);
}
