/*
 * Wraps views in accessibility modifiers and, when the tree is built, applies each one to the
 * nodes its content produced. The factory functions at the end store one kind of change in an
 * AccessibilityData; buildAccessibility later collects the children's nodes, changes, groups or
 * drops them, and passes the result to the builder. Node fields describe what an element offers,
 * while the callbacks behind them are kept in the builder's AccessibilityActions under the node's
 * elementId, so the two must be updated together.
 */
#include "Platform/UI/Extension/AccessibilityBuilder.h"
#include "Platform/UI/Extension/InputElements.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/internal/AccessibilityElements.h"

namespace ui::detail {

namespace {

using Kind = AccessibilityData::Kind;

// A Text view, when set, takes precedence over the plain string, and is resolved to a string only
// when asked for here.
std::string textOf(const AccessibilityData& data) { return data.textView ? data.textView->plainText() : data.text; }

// Writes one modifier into a node and its actions. Text, adjust and sort priority replace what was
// there, traits are added or removed bit by bit, and named actions accumulate.
void apply(const AccessibilityData& data, AccessibilityNode& node, AccessibilityActions& actions) {
    switch (data.kind) {
        case Kind::label: node.label = textOf(data); break;
        case Kind::value: node.value = textOf(data); break;
        case Kind::hint: node.hint = textOf(data); break;
        case Kind::identifier: node.identifier = data.text; break;
        case Kind::addTraits: node.traits = node.traits | data.traits; break;
        case Kind::removeTraits: node.traits = node.traits.removing(data.traits); break;
        case Kind::adjustable:
            actions.adjust = data.adjust;
            node.isAdjustable = true;
            break;
        case Kind::action:
            // An empty name marks the default action, of which a node has one, so a later one
            // replaces it. Named actions are appended to both lists, which keeps each name at the
            // same index as its callback.
            if (data.text.empty()) {
                actions.activate = data.action;
                node.hasDefaultAction = true;
            } else {
                actions.custom.emplace_back(data.text, data.action);
                node.customActions.push_back(data.text);
            }
            break;
        case Kind::sortPriority: node.sortPriority = data.number; break;
        // buildAccessibility returns before calling apply for these two kinds.
        case Kind::hidden:
        case Kind::element: break;
    }
}

// Merges the actions of combined children into one node's.
void mergeActions(AccessibilityBuilder& builder, const AccessibilityNode& child, AccessibilityNode& node,
                  AccessibilityActions& actions) {
    // The first callback found wins, in tree order with a child before its own children: if two
    // combined buttons both have activate, the first button's is kept. Custom actions are all
    // kept, duplicates included.
    const AccessibilityActions& childActions = builder.actionsOf(child.elementId);
    if (childActions.activate && !actions.activate) {
        actions.activate = childActions.activate;
        node.hasDefaultAction = true;
    }
    if (childActions.adjust && !actions.adjust) {
        actions.adjust = childActions.adjust;
        node.isAdjustable = true;
    }
    if (child.range && !node.range) node.range = child.range;
    if (childActions.setValue && !actions.setValue) {
        actions.setValue = childActions.setValue;
        node.isValueSettable = true;
    }
    for (const auto& custom : childActions.custom) {
        actions.custom.push_back(custom);
        node.customActions.push_back(custom.first);
    }
    for (const auto& grandchild : child.children) mergeActions(builder, grandchild, node, actions);
}

// Gathers the traits of whole subtrees, so a trait deep inside a combined child still reaches the
// combined node.
AccessibilityTraits unitedTraits(const std::vector<AccessibilityNode>& nodes) {
    AccessibilityTraits traits;
    for (const auto& node : nodes) traits = traits | node.traits | unitedTraits(node.children);
    return traits;
}

}  // namespace

void AccessibilityModifierElement::buildAccessibility(AccessibilityBuilder& builder) {
    const AccessibilityData& modifier = data();
    // Returning before the children are collected leaves the whole subtree out of the tree. With
    // the flag false, the nodes are built and passed on unchanged below.
    if (modifier.kind == Kind::hidden && modifier.flag) return;
    std::vector<AccessibilityNode> nodes = builder.collect([&] { buildChildrenAccessibility(builder); });
    if (modifier.kind == Kind::hidden) return builder.add(std::move(nodes));

    if (modifier.kind == Kind::element) {
        AccessibilityNode node;
        node.elementId = builder.newId();
        node.frame = effectiveFrame();
        node.isEnabled = environment().platform().isEnabled;
        // An element that stands for its children holds the focus any of them holds, so a screen
        // reader names the stop by the element's label. Contained elements say it for themselves,
        // and the group says it where the focus is on none of them (a chart stepping its marks).
        node.isFocused = builder.holdsFocus(*this) &&
                         (modifier.children != AccessibilityChildBehavior::contain || !holdsFocusedNode(nodes));
        // Stays empty for ignore and contain; contained children keep their own nodes and ids, and
        // with them their own actions.
        AccessibilityActions actions;
        switch (modifier.children) {
            case AccessibilityChildBehavior::ignore: break;
            case AccessibilityChildBehavior::combine:
                node.label = combinedLabel(nodes);
                node.value = combinedValue(nodes);
                node.traits = unitedTraits(nodes);
                // A lone child passes on its role, so a combined button stays a button; several
                // children leave the default role, group.
                if (nodes.size() == 1) node.role = nodes.front().role;
                for (const auto& child : nodes) mergeActions(builder, child, node, actions);
                break;
            case AccessibilityChildBehavior::contain: node.children = std::move(nodes); break;
        }
        builder.actionsOf(node.elementId) = std::move(actions);
        builder.associate(*this, node.elementId);
        builder.add({std::move(node)});
        return;
    }

    if (nodes.size() != 1) {
        // Attributes of several (or no) elements make them one group that carries them.
        AccessibilityNode group;
        // The group needs its own id so that the modifier's actions are stored apart from those of
        // its children.
        group.elementId = builder.newId();
        group.frame = effectiveFrame();
        group.isEnabled = environment().platform().isEnabled;
        // A focused view with no element of its own (a chart stepping its marks) is known by
        // the group that carries its attributes.
        group.isFocused = builder.holdsFocus(*this) && !holdsFocusedNode(nodes);
        group.children = std::move(nodes);
        // A moved-from vector has unspecified contents; clearing it ensures that the group is the
        // only entry and that front() below returns it.
        nodes.clear();
        nodes.push_back(std::move(group));
    }
    AccessibilityNode& node = nodes.front();
    // A single node is edited in place and keeps its id. Children are built first, so an outer
    // modifier is applied last: label "A" inside label "B" ends as "B".
    apply(modifier, node, builder.actionsOf(node.elementId));
    builder.associate(*this, node.elementId);
    builder.add(std::move(nodes));
}

std::string AccessibilityModifierElement::dumpName() const {
    // Indexed by the kind's number, so the entries must follow the order of
    // AccessibilityData::Kind.
    static const char* names[] = {"label",  "value",   "hint",       "identifier", "addTraits",   "removeTraits",
                                  "hidden", "element", "adjustable", "action",     "sortPriority"};
    std::string name = std::string("Accessibility ") + names[std::size_t(data().kind)];
    if (data().kind == Kind::identifier || data().kind == Kind::label) name += " \"" + textOf(data()) + "\"";
    return name;
}

// The pointer refers to this element's own data, so it must not outlive that data; other kinds of
// modifier give null.
const std::string* AccessibilityModifierElement::identifier() const {
    return data().kind == Kind::identifier ? &data().text : nullptr;
}

namespace {
// The modifier of `kind`, its other fields set by `fill`.
template <class Fill>
View accessibility(const View& content, Kind kind, Fill&& fill) {
    AccessibilityData data;
    data.kind = kind;
    fill(data);
    return wrap<AccessibilityModifierElement>(content, std::move(data));
}

// Maps the field number of the text functions below to a kind: 0 label, 1 value, 2 hint, any other
// number identifier.
Kind textKind(int field) {
    switch (field) {
        case 0: return Kind::label;
        case 1: return Kind::value;
        case 2: return Kind::hint;
        default: return Kind::identifier;
    }
}
}  // namespace

View accessibilityText(const View& content, int field, std::string text) {
    return accessibility(content, textKind(field), [&](AccessibilityData& d) { d.text = std::move(text); });
}

View accessibilityTextView(const View& content, int field, const Text& text) {
    // The Text is copied into shared, constant storage, so the modifier does not depend on the
    // caller's object. textOf reads it for labels, values and hints; an identifier is taken from
    // the plain string instead.
    return accessibility(content, textKind(field),
                         [&](AccessibilityData& d) { d.textView = std::make_shared<const Text>(text); });
}

View accessibilityTraits(const View& content, const AccessibilityTraits& traits, bool isAdded) {
    return accessibility(content, isAdded ? Kind::addTraits : Kind::removeTraits,
                         [&](AccessibilityData& d) { d.traits = traits; });
}

View accessibilityHidden(const View& content, bool isHidden) {
    return accessibility(content, Kind::hidden, [&](AccessibilityData& d) { d.flag = isHidden; });
}

View accessibilityElement(const View& content, AccessibilityChildBehavior children) {
    return accessibility(content, Kind::element, [&](AccessibilityData& d) { d.children = children; });
}

View accessibilityAdjustableAction(const View& content, std::function<void(AccessibilityAdjustmentDirection)> action) {
    return accessibility(content, Kind::adjustable, [&](AccessibilityData& d) { d.adjust = std::move(action); });
}

View accessibilityAction(const View& content, std::string name, std::function<void()> action) {
    return accessibility(content, Kind::action, [&](AccessibilityData& d) {
        d.text = std::move(name);
        d.action = std::move(action);
    });
}

View accessibilitySortPriority(const View& content, double priority) {
    return accessibility(content, Kind::sortPriority, [&](AccessibilityData& d) { d.number = priority; });
}

View help(const View& content, std::string text) {
    // Field 2 is the hint, so assistive technologies get the same words as the tooltip. The string
    // is copied here because the next line moves it.
    View hinted = accessibilityText(content, 2, text);
    return wrap<TooltipElement>(hinted, TooltipData{{}, std::move(text)});
}

}  // namespace ui::detail
