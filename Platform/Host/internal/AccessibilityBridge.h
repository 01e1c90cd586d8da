#pragma once

#include <QAccessible>
#include <QPoint>
#include <functional>
#include <string>
#include <vector>

#include "Platform/UI/Accessibility.h"
#include "Platform/UI/WindowRoot.h"

class QAccessibleEvent;
class QAccessibleInterface;
class QWidget;

namespace host {

class AccessibleElement;

// Publishes one window's accessibility tree to assistive technologies through Qt's
// accessibility interfaces: the content widget's interface has the tree's top elements as
// its children, then an announcer. The tree is published when an assistive technology
// first asks for it; from then on, after every update of the root while one listens, the
// new tree is compared with the published one and only what changed is sent: elements
// created and destroyed, names, descriptions, values, states and the keyboard focus.
// Elements keep their identity across updates (matched by identifier, then by label, then
// by position among siblings of their role). Until someone asks, nothing is built or
// compared: a window nobody reads costs nothing. Main thread only.
class AccessibilityBridge {
public:
    AccessibilityBridge(ui::WindowRoot& root, QWidget& widget);
    ~AccessibilityBridge();
    AccessibilityBridge(const AccessibilityBridge&) = delete;
    AccessibilityBridge& operator=(const AccessibilityBridge&) = delete;

    // After each update of the root.
    void frameUpdated();
    // The window's content took the keyboard focus: the element inside that has it is
    // focused again for the screen reader (not just the content as a whole).
    void focusEntered();
    // Speaks `text` through the announcer (a notification whose name changes).
    void announce(const std::string& text, ui::AnnouncementPriority priority);

    // --- For the interfaces -----------------------------------------------------------------
    // Publishes the tree if nobody asked for it yet, or again if it changed while nobody
    // listened (without events: a reader asking now learns the present). Elements this
    // withdraws stay alive, invalid, until the next turn of the event loop, so one of them
    // may call this from its own actions.
    void ensurePublished();
    // The top elements, brought up to date first when the tree changed unseen.
    const std::vector<AccessibleElement*>& topElements();
    // The top elements, then the announcer: what the widget's interface lists.
    int childCount();
    AccessibleElement* child(int index);
    int indexOf(const QAccessibleInterface* element);
    // The element with the keyboard focus, if one has it.
    AccessibleElement* focusedElement();
    ui::WindowRoot& root() { return root_; }
    QWidget& widget() { return widget_; }
    QAccessibleInterface* widgetInterface() const;
    QPoint screenOrigin() const;

    // The bridge of a content widget (null when it has none).
    static AccessibilityBridge* of(const QObject* widget);
    // Whether an assistive technology listens: Qt's accessibility is active (a screen reader
    // is on the desktop's bus), or a test listens.
    static bool isListening();
    // For tests on platforms without an accessibility bus (where Qt drops every event): the
    // bridges act as if an assistive technology listened and send their events to `listener`
    // instead (none: to Qt again).
    static void setTestListener(std::function<void(QAccessibleEvent&)> listener);

private:
    void publish(bool sendsEvents);
    void reconcile(AccessibleElement* parent, std::vector<AccessibleElement*>& current,
                   std::vector<ui::AccessibilityNode> nodes, bool sendsEvents);
    void refresh(AccessibleElement& element, ui::AccessibilityNode node, bool sendsEvents);
    AccessibleElement* make(AccessibleElement* parent, ui::AccessibilityNode node);
    void remove(AccessibleElement* element, bool sendsEvents);
    void release(AccessibleElement* element);
    void deleteWithdrawn(bool isDeferred);
    AccessibleElement* findFocused(const std::vector<AccessibleElement*>& elements) const;
    void send(QAccessibleEvent& event);

    ui::WindowRoot& root_;
    QWidget& widget_;
    std::vector<AccessibleElement*> top_;
    AccessibleElement* announcer_ = nullptr;
    AccessibleElement* focused_ = nullptr;
    // Elements withdrawn by the last publication, deleted on the next turn.
    std::vector<QAccessible::Id> withdrawn_;
    bool isPublished_ = false;
    // The root updated while nobody listened: the published tree is behind.
    bool isStale_ = false;
};

}  // namespace host
