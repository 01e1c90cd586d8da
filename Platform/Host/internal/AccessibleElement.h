#pragma once

#include <QAccessible>
#include <QAccessibleInterface>
#include <vector>

#include "Platform/UI/Accessibility.h"

namespace host {

class AccessibilityBridge;

// One element of a window's accessibility tree as assistive technologies see it: its role
// from the element's role and traits, its name, description, states, screen rectangle, the
// actions it offers (press, toggle, increase, decrease, focus and its custom actions by
// name), for elements with a number its value and range, and for text fields their text. It has no QObject of its own: the bridge
// registers it with Qt's accessibility cache (which then owns it), keeps it while the
// element stays in the tree, so that its identity holds across updates, and withdraws it
// when the element goes. Main thread only.
class AccessibleElement final : public QAccessibleInterface,
                                public QAccessibleActionInterface,
                                public QAccessibleValueInterface,
                                public QAccessibleTextInterface {
public:
    AccessibleElement(AccessibilityBridge& bridge, AccessibleElement* parent, ui::AccessibilityNode node);

    // The element as last published (its children are the `children` below, not the node's).
    const ui::AccessibilityNode& node() const { return node_; }
    void setNode(ui::AccessibilityNode node) { node_ = std::move(node); }
    AccessibleElement* parentElement() const { return parent_; }
    std::vector<AccessibleElement*>& children() { return children_; }
    // Cuts the element off its window: it stays valid for Qt's cache but reports nothing.
    void withdraw() { bridge_ = nullptr; }
    // Makes the element the window's announcer: a notification whose name is the last
    // announcement, which screen readers speak as it changes.
    void setAnnounces() { announces_ = true; }

    bool isValid() const override { return bridge_ != nullptr; }
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text kind) const override;
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

    QVariant currentValue() const override;
    void setCurrentValue(const QVariant& value) override;
    QVariant maximumValue() const override;
    QVariant minimumValue() const override;
    QVariant minimumStepSize() const override;

    // A text field's text, read only: typing goes through the keyboard.
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    int cursorPosition() const override { return characterCount(); }
    void setCursorPosition(int) override {}
    void selection(int, int* startOffset, int* endOffset) const override { *startOffset = *endOffset = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    AccessibilityBridge* bridge_;
    AccessibleElement* parent_;
    ui::AccessibilityNode node_;
    std::vector<AccessibleElement*> children_;
    bool announces_ = false;
};

// What assistive technologies call an element of `node`'s kind; `containerRole` is the role of
// what holds it (a list's rows and a tab bar's tabs are named for it).
QAccessible::Role accessibleRoleOf(const ui::AccessibilityNode& node, ui::AccessibilityRole containerRole);
// The states an element shows: focus, selection, checked, disabled, expanded, editable.
QAccessible::State accessibleStateOf(const ui::AccessibilityNode& node);
// Whether the element's value is text a person edits (read through the text interface).
bool isEditableText(const ui::AccessibilityNode& node);

}  // namespace host
