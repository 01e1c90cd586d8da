/*
 * Publishes a window's accessibility tree to Qt as long-lived elements and reports what changes in
 * them. Nothing is built until a query or an announcement first needs it; from then on each new
 * frame is compared with the published elements while something listens, and otherwise marks them
 * stale for the next query to catch up. Matching keeps an element's identity across frames, so
 * that a reader sees changes rather than replacements. Elements that go are first withdrawn and
 * then deleted through Qt by id.
 */
#include "Platform/Host/internal/AccessibilityBridge.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QMetaObject>
#include <QWidget>
#include <algorithm>
#include <unordered_map>

#include "Platform/Host/internal/AccessibleElement.h"

namespace host {
namespace {

// One listener for the whole process, shared by the bridges of all windows; while it is set,
// send() gives it the events instead of Qt.
std::function<void(QAccessibleEvent&)>& testListener() {
    static std::function<void(QAccessibleEvent&)> listener;
    return listener;
}

// Lets Qt's factory and the content interface, which are given just the widget, find its bridge.
// An entry lasts from the bridge's constructor to its destructor.
std::unordered_map<const QObject*, AccessibilityBridge*>& bridges() {
    static std::unordered_map<const QObject*, AccessibilityBridge*> all;
    return all;
}

// The content widget as assistive technologies see it: a client area whose children are the
// window's accessibility elements rather than Qt widgets.
class AccessibleContent final : public QAccessibleWidget {
public:
    explicit AccessibleContent(QWidget* widget) : QAccessibleWidget(widget, QAccessible::Client) {}

    int childCount() const override {
        // Looked up on each call instead of kept, because this interface may still be asked after
        // the bridge is gone; the content then has no children.
        AccessibilityBridge* bridge = AccessibilityBridge::of(object());
        return bridge ? bridge->childCount() : 0;
    }
    QAccessibleInterface* child(int index) const override {
        AccessibilityBridge* bridge = AccessibilityBridge::of(object());
        return bridge ? bridge->child(index) : nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        AccessibilityBridge* bridge = AccessibilityBridge::of(object());
        return bridge ? bridge->indexOf(child) : -1;
    }
    // The focus may lie deep in the tree, while the answer here has to be a direct child, so this
    // climbs to the top-level ancestor.
    QAccessibleInterface* focusChild() const override {
        AccessibilityBridge* bridge = AccessibilityBridge::of(object());
        AccessibleElement* focused = bridge ? bridge->focusedElement() : nullptr;
        while (focused && focused->parentElement()) focused = focused->parentElement();
        return focused;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        AccessibilityBridge* bridge = AccessibilityBridge::of(object());
        if (!bridge) return nullptr;
        // Later elements are drawn above earlier ones (presented layers come last).
        const auto& top = bridge->topElements();
        for (auto element = top.rbegin(); element != top.rend(); ++element) {
            if ((*element)->rect().contains(x, y)) return *element;
        }
        return nullptr;
    }
};

QAccessibleInterface* contentInterface(const QString&, QObject* object) {
    // The cast holds because bridges are registered under widgets. Null for other objects lets Qt
    // go on to its other factories.
    if (AccessibilityBridge::of(object)) return new AccessibleContent(static_cast<QWidget*>(object));
    return nullptr;
}

// Whether `node` can stand for `element` in the next tree.
bool sameIdentifier(const ui::AccessibilityNode& node, const AccessibleElement& element) {
    // Two empty identifiers count as equal, so the later passes of reconcile can also match nodes
    // without one.
    return node.role == element.node().role && node.identifier == element.node().identifier;
}

}  // namespace

AccessibilityBridge::AccessibilityBridge(ui::WindowRoot& root, QWidget& widget) : root_(root), widget_(widget) {
    static const bool isFactoryInstalled = [] {
        QAccessible::installFactory(&contentInterface);
        return true;
    }();
    (void)isFactoryInstalled;
    bridges()[&widget] = this;
}

AccessibilityBridge::~AccessibilityBridge() {
    // Unregistered first, so that a query arriving during the teardown finds no bridge.
    bridges().erase(&widget_);
    for (AccessibleElement* element : top_) release(element);
    if (announcer_) release(announcer_);
    deleteWithdrawn(false);
}

AccessibilityBridge* AccessibilityBridge::of(const QObject* widget) {
    const auto found = bridges().find(widget);
    return found == bridges().end() ? nullptr : found->second;
}

bool AccessibilityBridge::isListening() { return testListener() || QAccessible::isActive(); }

void AccessibilityBridge::setTestListener(std::function<void(QAccessibleEvent&)> listener) {
    testListener() = std::move(listener);
}

// An unpublished tree is left alone, as the first query will read the current one. With no
// listener the elements merely go stale, and ensurePublished refreshes them when next asked.
void AccessibilityBridge::frameUpdated() {
    if (!isPublished_) return;
    if (!isListening()) {
        isStale_ = true;
        return;
    }
    publish(true);
}

void AccessibilityBridge::focusEntered() {
    if (!isPublished_ || !isListening()) return;
    // After Qt has said that the content as a whole took the focus, which it does once this
    // returns.
    QMetaObject::invokeMethod(
        &widget_,
        [this] {
            AccessibleElement* before = focused_;
            publish(true);
            // publish has already sent a Focus event if the focus moved to another element. This
            // one covers coming back to the same element, for example when the window is activated
            // again with the same button focused.
            if (focused_ && focused_ == before) {
                QAccessibleEvent event(focused_, QAccessible::Focus);
                send(event);
            }
        },
        Qt::QueuedConnection);
}

void AccessibilityBridge::announce(const std::string& text, ui::AnnouncementPriority) {
    if (!isListening()) return;
    ensurePublished();
    announcer_->setNode([&] {
        ui::AccessibilityNode node;
        node.label = text;
        return node;
    }());
    // Screen readers speak a notification as its name changes or as it shows, depending on
    // which they follow; the alert is for those that follow alerts.
    for (const QAccessible::Event type : {QAccessible::NameChanged, QAccessible::ObjectShow, QAccessible::Alert}) {
        QAccessibleEvent event(announcer_, type);
        send(event);
    }
}

const std::vector<AccessibleElement*>& AccessibilityBridge::topElements() {
    ensurePublished();
    return top_;
}

// The extra child is the announcer, placed last: with three top elements the count is 4, indexes 0
// to 2 are the elements, 3 is the announcer and 4 gives null. child and indexOf have to keep to
// this order.
int AccessibilityBridge::childCount() { return int(topElements().size()) + 1; }

AccessibleElement* AccessibilityBridge::child(int index) {
    const auto& top = topElements();
    if (index >= 0 && index < int(top.size())) return top[std::size_t(index)];
    return index == int(top.size()) ? announcer_ : nullptr;
}

int AccessibilityBridge::indexOf(const QAccessibleInterface* element) {
    const auto& top = topElements();
    for (std::size_t i = 0; i < top.size(); ++i) {
        if (static_cast<const QAccessibleInterface*>(top[i]) == element) return int(i);
    }
    return element != nullptr && element == static_cast<const QAccessibleInterface*>(announcer_) ? int(top.size()) : -1;
}

AccessibleElement* AccessibilityBridge::focusedElement() {
    ensurePublished();
    return focused_;
}

QAccessibleInterface* AccessibilityBridge::widgetInterface() const {
    return QAccessible::queryAccessibleInterface(&widget_);
}

QPoint AccessibilityBridge::screenOrigin() const { return widget_.mapToGlobal(QPoint(0, 0)); }

void AccessibilityBridge::ensurePublished() {
    if (!isPublished_) {
        // Set before the work starts, so that a query coming back in from Qt does not publish a
        // second time.
        isPublished_ = true;
        announcer_ = new AccessibleElement(*this, nullptr, {});
        announcer_->setAnnounces();
        QAccessible::registerAccessibleInterface(announcer_);
        publish(false);
    } else if (isStale_) {
        publish(false);
    }
}

// Brings the elements into line with the root's current tree, then settles the focus. Focus comes
// last so that its event names an element already in its place; losing the focus altogether sends
// no event.
void AccessibilityBridge::publish(bool sendsEvents) {
    isStale_ = false;
    // A copy: its nodes move into the elements.
    ui::AccessibilityTree tree = root_.accessibilityTree();
    reconcile(nullptr, top_, std::move(tree.root.children), sendsEvents);
    // Queued, because this may run inside a query from Qt that still uses one of the elements
    // going away.
    deleteWithdrawn(true);
    AccessibleElement* focused = findFocused(top_);
    if (focused != focused_) {
        focused_ = focused;
        if (focused && sendsEvents) {
            QAccessibleEvent event(focused, QAccessible::Focus);
            send(event);
        }
    }
}

void AccessibilityBridge::reconcile(AccessibleElement* parent, std::vector<AccessibleElement*>& current,
                                    std::vector<ui::AccessibilityNode> nodes, bool sendsEvents) {
    // Which published element each node continues: first by identifier, then by label, then
    // the next of its role, so that a changed label or value is a change, not a new element.
    std::vector<AccessibleElement*> matched(nodes.size(), nullptr);
    std::vector<bool> isTaken(current.size(), false);
    // Gives each unmatched node the first free element that fits. isTaken keeps an element from
    // serving two nodes, and earlier passes have first choice.
    auto match = [&](auto&& fits) {
        for (std::size_t n = 0; n < nodes.size(); ++n) {
            if (matched[n]) continue;
            for (std::size_t c = 0; c < current.size(); ++c) {
                if (!isTaken[c] && fits(nodes[n], *current[c])) {
                    matched[n] = current[c];
                    isTaken[c] = true;
                    break;
                }
            }
        }
    };
    match([](const ui::AccessibilityNode& node, const AccessibleElement& element) {
        return !node.identifier.empty() && sameIdentifier(node, element);
    });
    match([](const ui::AccessibilityNode& node, const AccessibleElement& element) {
        return sameIdentifier(node, element) && node.label == element.node().label;
    });
    // Takes what is left by role and identifier. With buttons Save and Cancel published and Cancel
    // and Delete in the new tree, none with an identifier, the label pass keeps Cancel and this
    // one turns Save into Delete, reported as a name change.
    match([](const ui::AccessibilityNode& node, const AccessibleElement& element) {
        return sameIdentifier(node, element);
    });

    for (std::size_t c = 0; c < current.size(); ++c) {
        if (!isTaken[c]) remove(current[c], sendsEvents);
    }
    std::vector<AccessibleElement*> next;
    next.reserve(nodes.size());
    std::vector<std::size_t> created;
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        if (matched[n]) {
            next.push_back(matched[n]);
        } else {
            next.push_back(make(parent, std::move(nodes[n])));
            created.push_back(n);
        }
    }
    // Put in place before changes and creations are reported, so that a listener asking for
    // children gets the new list.
    current = std::move(next);
    for (std::size_t n = 0; n < nodes.size(); ++n) {
        if (matched[n]) refresh(*matched[n], std::move(nodes[n]), sendsEvents);
    }
    if (sendsEvents) {
        // One event per new subtree: the descendants that make() built with it are not reported
        // one by one.
        for (std::size_t n : created) {
            QAccessibleEvent event(current[n], QAccessible::ObjectCreated);
            send(event);
        }
    }
}

void AccessibilityBridge::refresh(AccessibleElement& element, ui::AccessibilityNode node, bool sendsEvents) {
    std::vector<ui::AccessibilityNode> children = std::move(node.children);
    // The old node, state and description are read before setNode replaces what they come from.
    // The children were taken out above, so the stored node describes this element alone.
    const ui::AccessibilityNode previous = element.node();
    const QAccessible::State previousState = accessibleStateOf(previous);
    const QString previousDescription = element.text(QAccessible::Description);
    element.setNode(std::move(node));
    // Goes down before reporting, so this element's own events are sent with its subtree already
    // up to date.
    reconcile(&element, element.children(), std::move(children), sendsEvents);
    if (!sendsEvents) return;
    const ui::AccessibilityNode& now = element.node();
    if (now.label != previous.label) {
        QAccessibleEvent event(&element, QAccessible::NameChanged);
        send(event);
    }
    if (now.value != previous.value || now.range != previous.range) {
        if (element.valueInterface()) {
            QAccessibleValueChangeEvent event(&element, element.currentValue());
            send(event);
        } else if (isEditableText(now)) {
            // The whole text is reported as replaced from position 0: cat becoming cart is cat
            // removed and cart inserted.
            QAccessibleTextUpdateEvent event(&element, 0, QString::fromStdString(previous.value),
                                             QString::fromStdString(now.value));
            send(event);
        }
    }
    if (element.text(QAccessible::Description) != previousDescription) {
        QAccessibleEvent event(&element, QAccessible::DescriptionChanged);
        send(event);
    }
    // One event per state that changed: the desktop's bridge reads one change from each.
    const QAccessible::State state = accessibleStateOf(now);
    const auto report = [&](void (*mark)(QAccessible::State&)) {
        QAccessible::State which;
        // The mark tells which state changed, not its new value: unticking a box also sends
        // checked = true, and the receiver reads the present state from the element.
        mark(which);
        QAccessibleStateChangeEvent event(&element, which);
        send(event);
    };
    if (state.checked != previousState.checked) report([](QAccessible::State& s) { s.checked = true; });
    if (state.disabled != previousState.disabled) report([](QAccessible::State& s) { s.disabled = true; });
    if (state.selected != previousState.selected) {
        report([](QAccessible::State& s) { s.selected = true; });
        // Screen readers follow a list's or a tab bar's selection by these.
        QAccessibleEvent event(&element, state.selected ? QAccessible::SelectionAdd : QAccessible::SelectionRemove);
        send(event);
    }
    if (state.expanded != previousState.expanded) report([](QAccessible::State& s) { s.expanded = true; });
    if (state.focusable != previousState.focusable) report([](QAccessible::State& s) { s.focusable = true; });
}

AccessibleElement* AccessibilityBridge::make(AccessibleElement* parent, ui::AccessibilityNode node) {
    std::vector<ui::AccessibilityNode> children = std::move(node.children);
    auto* element = new AccessibleElement(*this, parent, std::move(node));
    // Registering hands the element to Qt under an id, which release records; from then on it has
    // to be deleted by that id, not with delete.
    QAccessible::registerAccessibleInterface(element);
    element->children().reserve(children.size());
    for (ui::AccessibilityNode& child : children) element->children().push_back(make(element, std::move(child)));
    return element;
}

void AccessibilityBridge::remove(AccessibleElement* element, bool sendsEvents) {
    if (sendsEvents) {
        // Sent while it is still in place, so that its parent can say which child went.
        QAccessibleEvent event(element, QAccessible::ObjectDestroyed);
        send(event);
    }
    release(element);
}

// Withdraws the element and its descendants, children first, without deleting them yet. Clearing
// focused_ here keeps it from pointing at an element that is about to be deleted.
void AccessibilityBridge::release(AccessibleElement* element) {
    for (AccessibleElement* child : element->children()) release(child);
    element->children().clear();
    if (focused_ == element) focused_ = nullptr;
    element->withdraw();
    withdrawn_.push_back(QAccessible::uniqueId(element));
}

void AccessibilityBridge::deleteWithdrawn(bool isDeferred) {
    if (withdrawn_.empty()) return;
    // Captures the ids alone, not the bridge, so the queued call still works after the bridge has
    // been destroyed.
    auto deleteAll = [ids = std::move(withdrawn_)] {
        for (const QAccessible::Id id : ids) QAccessible::deleteAccessibleInterface(id);
    };
    withdrawn_.clear();
    if (isDeferred && QCoreApplication::instance() != nullptr) {
        QMetaObject::invokeMethod(QCoreApplication::instance(), std::move(deleteAll), Qt::QueuedConnection);
    } else {
        deleteAll();
    }
}

AccessibleElement* AccessibilityBridge::findFocused(const std::vector<AccessibleElement*>& elements) const {
    for (AccessibleElement* element : elements) {
        // Children are asked first, so the innermost focused element wins: a focused field inside
        // a focused group is returned, not the group.
        if (AccessibleElement* inner = findFocused(element->children())) return inner;
        if (element->node().isFocused) return element;
    }
    return nullptr;
}

void AccessibilityBridge::send(QAccessibleEvent& event) {
    if (testListener()) {
        testListener()(event);
    } else {
        QAccessible::updateAccessibility(&event);
    }
}

}  // namespace host
