#include "Platform/UI/Text.h"
#include "Platform/UI/internal/AccessibilityBuilder.h"
#include "Platform/UI/internal/AccessibilityElements.h"
#include "Platform/UI/internal/InputElements.h"

namespace ui::detail {

namespace {

using Kind = AccessibilityData::Kind;

std::string textOf(const AccessibilityData& data) { return data.textView ? data.textView->plainText() : data.text; }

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
        if (data.text.empty()) {
            actions.activate = data.action;
            node.hasDefaultAction = true;
        } else {
            actions.custom.emplace_back(data.text, data.action);
            node.customActions.push_back(data.text);
        }
        break;
    case Kind::sortPriority: node.sortPriority = data.number; break;
    case Kind::hidden:
    case Kind::element: break;
    }
}

// Merges the actions of combined children into one node's.
void mergeActions(AccessibilityBuilder& builder, const AccessibilityNode& child, AccessibilityNode& node, AccessibilityActions& actions) {
    const AccessibilityActions& childActions = builder.actionsOf(child.elementId);
    if (childActions.activate && !actions.activate) {
        actions.activate = childActions.activate;
        node.hasDefaultAction = true;
    }
    if (childActions.adjust && !actions.adjust) {
        actions.adjust = childActions.adjust;
        node.isAdjustable = true;
    }
    for (const auto& custom : childActions.custom) {
        actions.custom.push_back(custom);
        node.customActions.push_back(custom.first);
    }
    for (const auto& grandchild : child.children) mergeActions(builder, grandchild, node, actions);
}

AccessibilityTraits unitedTraits(const std::vector<AccessibilityNode>& nodes) {
    AccessibilityTraits traits;
    for (const auto& node : nodes) traits = traits | node.traits | unitedTraits(node.children);
    return traits;
}

}  // namespace

void AccessibilityModifierElement::buildAccessibility(AccessibilityBuilder& builder) {
    const AccessibilityData& modifier = data();
    if (modifier.kind == Kind::hidden && modifier.flag) return;
    std::vector<AccessibilityNode> nodes = builder.collect([&] { buildChildrenAccessibility(builder); });
    if (modifier.kind == Kind::hidden) return builder.add(std::move(nodes));

    if (modifier.kind == Kind::element) {
        AccessibilityNode node;
        node.elementId = builder.newId();
        node.frame = effectiveFrame();
        node.isEnabled = environment.platform().isEnabled;
        AccessibilityActions actions;
        switch (modifier.children) {
        case AccessibilityChildBehavior::ignore: break;
        case AccessibilityChildBehavior::combine:
            node.label = combinedLabel(nodes);
            node.value = combinedValue(nodes);
            node.traits = unitedTraits(nodes);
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
        group.elementId = builder.newId();
        group.frame = effectiveFrame();
        group.isEnabled = environment.platform().isEnabled;
        group.children = std::move(nodes);
        nodes.clear();
        nodes.push_back(std::move(group));
    }
    AccessibilityNode& node = nodes.front();
    apply(modifier, node, builder.actionsOf(node.elementId));
    builder.associate(*this, node.elementId);
    builder.add(std::move(nodes));
}

std::string AccessibilityModifierElement::dumpName() const {
    static const char* names[] = {"label", "value", "hint", "identifier", "addTraits", "removeTraits", "hidden", "element",
                                  "adjustable", "action", "sortPriority"};
    std::string name = std::string("Accessibility ") + names[std::size_t(data().kind)];
    if (data().kind == Kind::identifier || data().kind == Kind::label) name += " \"" + textOf(data()) + "\"";
    return name;
}

const std::string* AccessibilityModifierElement::identifier() const {
    return data().kind == Kind::identifier ? &data().text : nullptr;
}

namespace {
View accessibility(const View& content, AccessibilityData data) { return wrap<AccessibilityModifierElement>(content, std::move(data)); }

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
    AccessibilityData data;
    data.kind = textKind(field);
    data.text = std::move(text);
    return accessibility(content, std::move(data));
}

View accessibilityTextView(const View& content, int field, const Text& text) {
    AccessibilityData data;
    data.kind = textKind(field);
    data.textView = std::make_shared<const Text>(text);
    return accessibility(content, std::move(data));
}

View accessibilityTraits(const View& content, const AccessibilityTraits& traits, bool isAdded) {
    AccessibilityData data;
    data.kind = isAdded ? Kind::addTraits : Kind::removeTraits;
    data.traits = traits;
    return accessibility(content, std::move(data));
}

View accessibilityHidden(const View& content, bool isHidden) {
    AccessibilityData data;
    data.kind = Kind::hidden;
    data.flag = isHidden;
    return accessibility(content, std::move(data));
}

View accessibilityElement(const View& content, AccessibilityChildBehavior children) {
    AccessibilityData data;
    data.kind = Kind::element;
    data.children = children;
    return accessibility(content, std::move(data));
}

View accessibilityAdjustableAction(const View& content, std::function<void(AccessibilityAdjustmentDirection)> action) {
    AccessibilityData data;
    data.kind = Kind::adjustable;
    data.adjust = std::move(action);
    return accessibility(content, std::move(data));
}

View accessibilityAction(const View& content, std::string name, std::function<void()> action) {
    AccessibilityData data;
    data.kind = Kind::action;
    data.text = std::move(name);
    data.action = std::move(action);
    return accessibility(content, std::move(data));
}

View accessibilitySortPriority(const View& content, double priority) {
    AccessibilityData data;
    data.kind = Kind::sortPriority;
    data.number = priority;
    return accessibility(content, std::move(data));
}

View help(const View& content, std::string text) {
    View hinted = accessibilityText(content, 2, text);
    return wrap<TooltipElement>(hinted, TooltipData{{}, std::move(text)});
}

}  // namespace ui::detail
