/*
 * Answers Qt's accessibility queries about one element of a window's tree and turns requests from
 * assistive technologies into actions on the UI root. The answers come from the node last stored
 * in the element, mapped to Qt's roles and states by free functions that depend on their arguments
 * alone. The bridge pointer gives the way to the window, the screen origin and the root; once it
 * is cleared, the element reports itself invalid. Requests that change something first have the
 * bridge bring the tree up to date, then check the pointer again, and then call the root with the
 * node's id.
 */
#include "Platform/Host/internal/AccessibleElement.h"

#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

#include "Platform/Host/internal/AccessibilityBridge.h"
#include "Platform/Host/internal/QtText.h"

namespace host {
namespace {

// The most steps one request to set a value takes (a screen reader's request, not a loop).
constexpr int maximumSteps = 1000;

// The words a disclosure group's value gives its state in.
bool isExpandedValue(const std::string& value) { return value == "expanded"; }
bool isCollapsedValue(const std::string& value) { return value == "collapsed"; }

// Elements whose value is not a state, a number or edited text describe it in words.
bool describesValue(const ui::AccessibilityNode& node) {
    // True for words such as "3 of 5" on a button or image. Toggles, disclosure states, ranges and
    // edited text are left out because they reach the reader as states, through the value
    // interface or through the text interface, and would otherwise be spoken twice.
    return node.role != ui::AccessibilityRole::toggle && !isExpandedValue(node.value) &&
           !isCollapsedValue(node.value) && !node.range && !isEditableText(node);
}

// The number a value starts with, read the same whatever the process's locale.
std::optional<double> numberIn(const std::string& text) {
    double number = 0;
    // Only the start of the text has to be a number, so "50%" gives 50 and `end` is ignored. Empty
    // text, a leading space or a leading plus sign gives no number.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc()) return std::nullopt;
    return number;
}

}  // namespace

// Traits are tested before the role, and the first match wins: a search field that is also a
// header is editable text, and a button marked as a header is a heading. The container matters
// only to groups and buttons.
QAccessible::Role accessibleRoleOf(const ui::AccessibilityNode& node, ui::AccessibilityRole containerRole) {
    using Traits = ui::AccessibilityTraits;
    if (node.traits.contains(Traits::isSearchField)) return QAccessible::EditableText;
    if (node.traits.contains(Traits::isHeader)) return QAccessible::Heading;
    if (node.traits.contains(Traits::isModal)) return QAccessible::Dialog;
    if (node.traits.contains(Traits::isTabBar)) return QAccessible::PageTabList;
    switch (node.role) {
        case ui::AccessibilityRole::group:
            // A group a person adjusts is a slider (a divider, a dial); a labelled one in a list is
            // one of its rows.
            if (node.isAdjustable) return QAccessible::Slider;
            // An adjustable group has already returned as a slider, even inside a list. An
            // unlabelled group stays a plain grouping, which fits `AccessibleElement::role()`
            // looking through such groups to find the list.
            if (containerRole == ui::AccessibilityRole::list && !node.label.empty()) return QAccessible::ListItem;
            return QAccessible::Grouping;
        case ui::AccessibilityRole::staticText:
            return node.traits.contains(Traits::isLink) ? QAccessible::Link : QAccessible::StaticText;
        case ui::AccessibilityRole::image: return QAccessible::Graphic;
        case ui::AccessibilityRole::button:
            // Tested before the link and toggle traits, so a button in a tab group is a tab
            // whatever else it is marked as.
            if (containerRole == ui::AccessibilityRole::tabGroup) return QAccessible::PageTab;
            if (node.traits.contains(Traits::isLink)) return QAccessible::Link;
            if (node.traits.contains(Traits::isToggle)) return QAccessible::CheckBox;
            return QAccessible::Button;
        case ui::AccessibilityRole::link: return QAccessible::Link;
        case ui::AccessibilityRole::toggle: return QAccessible::CheckBox;
        case ui::AccessibilityRole::slider: return QAccessible::Slider;
        case ui::AccessibilityRole::textField: return QAccessible::EditableText;
        case ui::AccessibilityRole::list: return QAccessible::List;
        case ui::AccessibilityRole::cell: return QAccessible::ListItem;
        case ui::AccessibilityRole::tabGroup: return QAccessible::PageTabList;
        case ui::AccessibilityRole::scrollArea: return QAccessible::Pane;
        case ui::AccessibilityRole::progressIndicator: return QAccessible::ProgressBar;
        case ui::AccessibilityRole::popUpButton: return QAccessible::ComboBox;
        case ui::AccessibilityRole::menu: return QAccessible::PopupMenu;
        case ui::AccessibilityRole::menuItem: return QAccessible::MenuItem;
        case ui::AccessibilityRole::window: return QAccessible::Window;
        case ui::AccessibilityRole::other: return node.isAdjustable ? QAccessible::Slider : QAccessible::Client;
    }
    // Reached only by a role value outside the cases above.
    return QAccessible::Client;
}

// The shared test for edited text: the editable state, the focusable state, the text interface and
// the wording of the description all rest on it, so a change here moves them together.
bool isEditableText(const ui::AccessibilityNode& node) {
    return node.role == ui::AccessibilityRole::textField ||
           node.traits.contains(ui::AccessibilityTraits::isSearchField);
}

QAccessible::State accessibleStateOf(const ui::AccessibilityNode& node) {
    using Traits = ui::AccessibilityTraits;
    QAccessible::State state;
    state.disabled = !node.isEnabled;
    state.focused = node.isFocused;
    const bool isEditable = isEditableText(node);
    // `actionNames()` offers the focus action on the strength of this flag, so a disabled element
    // or a plain label is not offered it.
    state.focusable = node.isEnabled && (node.hasDefaultAction || node.isAdjustable || isEditable);
    state.editable = isEditable;
    const bool isCheckable = node.role == ui::AccessibilityRole::toggle || node.traits.contains(Traits::isToggle);
    state.checkable = isCheckable;
    if (isCheckable) {
        // On something checkable the selected trait means checked, and either the trait or the
        // value "on" is enough. Elsewhere the same trait is reported as selection.
        state.checked = node.traits.contains(Traits::isSelected) || node.value == "on";
    } else {
        state.selectable = node.role == ui::AccessibilityRole::cell;
        state.selected = node.traits.contains(Traits::isSelected);
    }
    // Derived from the value's words alone, whatever the role. Any other value leaves all three
    // flags off, so the element does not appear to be a disclosure.
    state.expandable = isExpandedValue(node.value) || isCollapsedValue(node.value);
    state.expanded = isExpandedValue(node.value);
    state.collapsed = isCollapsedValue(node.value);
    state.modal = node.traits.contains(Traits::isModal);
    state.readOnly = node.role == ui::AccessibilityRole::staticText;
    return state;
}

AccessibleElement::AccessibleElement(AccessibilityBridge& bridge, AccessibleElement* parent, ui::AccessibilityNode node)
    : bridge_(&bridge), parent_(parent), node_(std::move(node)) {
    // The nested nodes are dropped because the tree is held in `children_`, as elements with an
    // identity of their own.
    node_.children.clear();
}

QWindow* AccessibleElement::window() const {
    if (!bridge_) return nullptr;
    return bridge_->widget().window()->windowHandle();
}

QAccessibleInterface* AccessibleElement::focusChild() const {
    if (!bridge_) return nullptr;
    // Climbs from the focused element until it meets a direct child of this one. With A holding B
    // holding C and the focus on C, A answers B and B answers C. It answers null when the focus is
    // on this element itself or outside it.
    for (AccessibleElement* focused = bridge_->focusedElement(); focused; focused = focused->parent_) {
        if (focused->parent_ == this) return focused;
    }
    return nullptr;
}

QAccessibleInterface* AccessibleElement::childAt(int x, int y) const {
    for (AccessibleElement* child : children_) {
        // Looks at direct children only, and the first one containing the point wins where
        // siblings overlap.
        if (child->rect().contains(x, y)) return child;
    }
    return nullptr;
}

QAccessibleInterface* AccessibleElement::parent() const {
    if (!bridge_) return nullptr;
    // A top element has no parent element, so the content widget's interface stands in as its
    // parent.
    if (parent_) return parent_;
    return bridge_->widgetInterface();
}

QAccessibleInterface* AccessibleElement::child(int index) const {
    if (!bridge_ || index < 0 || index >= int(children_.size())) return nullptr;
    return children_[std::size_t(index)];
}

int AccessibleElement::childCount() const { return bridge_ ? int(children_.size()) : 0; }

int AccessibleElement::indexOfChild(const QAccessibleInterface* child) const {
    const auto found = std::find(children_.begin(), children_.end(), child);
    return found == children_.end() ? -1 : int(found - children_.begin());
}

QString AccessibleElement::text(QAccessible::Text kind) const {
    if (!bridge_) return {};
    switch (kind) {
        case QAccessible::Name: return textOf(node_.label);
        case QAccessible::Value: return textOf(node_.value);
        case QAccessible::Help: return textOf(node_.hint);
        case QAccessible::Description: {
            // A value that is neither a state nor a number reaches screen readers as the
            // description, ahead of the hint.
            std::string description = describesValue(node_) ? node_.value : std::string();
            // A value "3 of 5" with the hint "Opens the list" reads "3 of 5, Opens the list". The
            // comma appears only when both parts are there.
            if (!node_.hint.empty()) description += (description.empty() ? "" : ", ") + node_.hint;
            return textOf(description);
        }
        default: return {};
    }
}

QRect AccessibleElement::rect() const {
    if (!bridge_) return {};
    const QPoint origin = bridge_->screenOrigin();
    const ui::Rect& frame = node_.frame;
    // Corner and size are rounded separately: x 10.4 and width 20.5 become 10 and 21 before the
    // origin is added.
    return QRect(origin.x() + int(std::floor(frame.minX())), origin.y() + int(std::floor(frame.minY())),
                 int(std::ceil(frame.width())), int(std::ceil(frame.height())));
}

QAccessible::Role AccessibleElement::role() const {
    if (announces_) return QAccessible::Notification;
    // Scroll areas and unlabelled groups (sections, stacks) stand between a list or tab bar and
    // its items.
    const AccessibleElement* container = parent_;
    // For a labelled group inside an unlabelled group inside a scroll area inside a list, the walk
    // ends at the list and the group becomes a list item. A labelled group in between stops the
    // walk.
    while (container && (container->node_.role == ui::AccessibilityRole::scrollArea ||
                         (container->node_.role == ui::AccessibilityRole::group && container->node_.label.empty()))) {
        container = container->parent_;
    }
    // With no container left, the window role is passed, which triggers neither the list nor the
    // tab rule.
    return accessibleRoleOf(node_, container ? container->node_.role : ui::AccessibilityRole::window);
}

QAccessible::State AccessibleElement::state() const {
    if (!bridge_) {
        QAccessible::State gone;
        gone.invisible = true;
        return gone;
    }
    if (announces_) {
        QAccessible::State live;
        live.readOnly = true;
        return live;
    }
    return accessibleStateOf(node_);
}

void* AccessibleElement::interface_cast(QAccessible::InterfaceType type) {
    if (announces_) return nullptr;
    switch (type) {
        // The casts matter: each interface is a separate base at its own address, and the caller
        // turns the untyped pointer straight back into that interface.
        case QAccessible::ActionInterface: return static_cast<QAccessibleActionInterface*>(this);
        case QAccessible::ValueInterface:
            // An adjustable element without a range qualifies if its value starts with a number.
            // It then has a current value but no bounds or step.
            return node_.range || (node_.isAdjustable && numberIn(node_.value))
                       ? static_cast<QAccessibleValueInterface*>(this)
                       : nullptr;
        case QAccessible::TextInterface:
            return isEditableText(node_) ? static_cast<QAccessibleTextInterface*>(this) : nullptr;
        default: return nullptr;
    }
}

QStringList AccessibleElement::actionNames() const {
    QStringList names;
    if (!bridge_ || !node_.isEnabled) return names;
    if (node_.hasDefaultAction) {
        const bool isCheckable =
            node_.role == ui::AccessibilityRole::toggle || node_.traits.contains(ui::AccessibilityTraits::isToggle);
        names << (isCheckable ? toggleAction() : pressAction());
    }
    if (node_.isAdjustable) names << increaseAction() << decreaseAction();
    if (accessibleStateOf(node_).focusable) names << setFocusAction();
    for (const std::string& custom : node_.customActions) names << textOf(custom);
    return names;
}

void AccessibleElement::doAction(const QString& actionName) {
    // The element must stand for the same view in the present tree (its identity there may
    // have moved while nobody listened).
    if (bridge_) bridge_->ensurePublished();
    // Checked after `ensurePublished()`, which may have withdrawn this very element. The object
    // itself survives until the next turn of the event loop, so reading its members is still fine.
    if (!bridge_ || !node_.isEnabled) return;
    ui::WindowRoot& root = bridge_->root();
    const std::uint64_t id = node_.elementId;
    if (actionName == pressAction() || actionName == toggleAction()) {
        root.performAccessibilityAction(id, ui::AccessibilityActionKind::activate);
    } else if (actionName == increaseAction()) {
        root.performAccessibilityAction(id, ui::AccessibilityActionKind::increment);
    } else if (actionName == decreaseAction()) {
        root.performAccessibilityAction(id, ui::AccessibilityActionKind::decrement);
    } else if (actionName == setFocusAction()) {
        root.performAccessibilityAction(id, ui::AccessibilityActionKind::focus);
    } else {
        // Any name that is not one of Qt's is passed on as a custom action's name.
        root.performAccessibilityAction(id, ui::AccessibilityActionKind::custom, actionName.toStdString());
    }
}

QVariant AccessibleElement::currentValue() const {
    if (node_.range) return node_.range->current;
    if (const auto number = numberIn(node_.value)) return *number;
    return {};
}

void AccessibleElement::setCurrentValue(const QVariant& value) {
    if (bridge_) bridge_->ensurePublished();
    if (!bridge_ || !node_.isEnabled || !value.canConvert<double>()) return;
    const double target = value.toDouble();
    ui::WindowRoot& root = bridge_->root();
    if (node_.isValueSettable) {
        root.setAccessibilityValue(node_.elementId, target);
        return;
    }
    // Stepped as a screen reader's arrow keys would: as many steps as reach the value, or one
    // towards it when the size of a step is unknown.
    const std::optional<double> current =
        node_.range ? std::optional<double>(node_.range->current) : numberIn(node_.value);
    // Without a known current value there is no direction to step in.
    if (!current || target == *current) return;
    const double step = node_.range ? node_.range->step : 0;
    // From 20 to 50 with a step of 10 makes 3 increments. The count is rounded to the nearest, so
    // a target of 24 makes none.
    const int steps = step > 0 ? std::min(int(std::lround(std::abs(target - *current) / step)), maximumSteps) : 1;
    const auto kind =
        target > *current ? ui::AccessibilityActionKind::increment : ui::AccessibilityActionKind::decrement;
    for (int i = 0; i < steps; ++i) root.performAccessibilityAction(node_.elementId, kind);
}

QVariant AccessibleElement::maximumValue() const { return node_.range ? QVariant(node_.range->upper) : QVariant(); }

QVariant AccessibleElement::minimumValue() const { return node_.range ? QVariant(node_.range->lower) : QVariant(); }

QVariant AccessibleElement::minimumStepSize() const { return node_.range ? QVariant(node_.range->step) : QVariant(); }

QString AccessibleElement::text(int startOffset, int endOffset) const {
    const QString whole = textOf(node_.value);
    // A negative or too large end means the end of the text. It is settled before the start, which
    // is clamped against it: for "hello", (1, -1) gives "ello" and (4, 2) gives an empty string.
    if (endOffset < 0 || endOffset > whole.size()) endOffset = int(whole.size());
    startOffset = std::clamp(startOffset, 0, endOffset);
    return whole.mid(startOffset, endOffset - startOffset);
}

// Counted on the converted string, in the same units as the offsets `text()` takes, not in bytes
// of the node's value.
int AccessibleElement::characterCount() const { return int(textOf(node_.value).size()); }

// Reports the whole text as one run without attributes, whatever offset is asked for.
QString AccessibleElement::attributes(int, int* startOffset, int* endOffset) const {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

}  // namespace host
