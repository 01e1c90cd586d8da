/*
 * Finds the nodes of an accessibility tree that a test can act on, and acts on them. Each is
 * listed as a pair: a TestTarget describing it by role, label, identifier and occurrence, and its
 * element id at that moment. The id is what an act needs, while the description can be looked up
 * again with locate() once the tree has changed.
 */
#include "Platform/UI/Testing/TestTargets.h"

#include <map>

#include "Platform/UI/Testing/TestHost.h"

namespace ui {
namespace {

// Parents come before their children, in tree order. Occurrence numbers and the choice of modal
// layer both depend on this order.
template <class Each>
void visit(const AccessibilityNode& node, const Each& each) {
    each(node);
    for (const auto& child : node.children) visit(child, each);
}

}  // namespace

std::string TestTarget::description() const {
    // Occurrences count from zero but read from one: the first has no suffix, and occurrence 1
    // shows as (2).
    return roleName(role) + " \"" + label + "\"" + (identifier.empty() ? "" : " #" + identifier) +
           (occurrence ? " (" + std::to_string(occurrence + 1) + ")" : "");
}

// Text fields are excluded even with a default action, since they are typed into. isTextField()
// accepts only them, so no node is in both lists and walkTargets() can join the two without
// duplicates.
bool invitesAnAct(const AccessibilityNode& node) {
    return node.isEnabled && node.role != AccessibilityRole::textField && (node.hasDefaultAction || node.isAdjustable);
}

// The last modal node in tree order wins, so one nested in another or following it is chosen. Null
// when there is none.
const AccessibilityNode* modalLayer(const AccessibilityNode& root) {
    const AccessibilityNode* found = nullptr;
    visit(root, [&](const AccessibilityNode& node) {
        if (node.traits.contains(AccessibilityTraits::isModal)) found = &node;
    });
    return found;
}

namespace {

// The nodes `isTarget` accepts, each told from the others alike by its occurrence.
template <class IsTarget>
std::vector<std::pair<TestTarget, std::uint64_t>> targetsWhere(const AccessibilityNode& root, IsTarget isTarget) {
    std::vector<std::pair<TestTarget, std::uint64_t>> found;
    std::map<std::tuple<AccessibilityRole, std::string, std::string>, std::size_t> seen;
    visit(root, [&](const AccessibilityNode& node) {
        if (!isTarget(node)) return;
        // A new key starts at 0 and the old count is taken: three alike get 0, 1 and 2. Only
        // accepted nodes count, so enabling an earlier twin shifts the numbers after it.
        const std::size_t occurrence = seen[{node.role, node.label, node.identifier}]++;
        found.push_back(
            {TestTarget{node.role, node.label, node.identifier, occurrence, node.isAdjustable}, node.elementId});
    });
    return found;
}

bool isTextField(const AccessibilityNode& node) { return node.isEnabled && node.role == AccessibilityRole::textField; }

}  // namespace

std::vector<std::pair<TestTarget, std::uint64_t>> testTargets(const AccessibilityNode& root) {
    return targetsWhere(root, invitesAnAct);
}

std::vector<std::pair<TestTarget, std::uint64_t>> textFieldTargets(const AccessibilityNode& root) {
    return targetsWhere(root, isTextField);
}

std::vector<std::pair<TestTarget, std::uint64_t>> walkTargets(const AccessibilityNode& root) {
    auto found = testTargets(root);
    const auto fields = textFieldTargets(root);
    found.insert(found.end(), fields.begin(), fields.end());
    return found;
}

// Element ids are left out, so two trees offering the same targets in the same order give equal
// signatures.
std::string targetsSignature(const std::vector<std::pair<TestTarget, std::uint64_t>>& targets) {
    std::string signature;
    for (const auto& [target, elementId] : targets) signature += target.description() + "\n";
    return signature;
}

std::optional<std::uint64_t> locate(const AccessibilityNode& root, const TestTarget& target) {
    // Occurrences are counted within one list and from one root, so the target is sought in the
    // kind of list it came from. Pass the layer it was listed from, or its number may differ.
    const auto candidates = target.role == AccessibilityRole::textField ? textFieldTargets(root) : testTargets(root);
    for (const auto& [candidate, elementId] : candidates)
        if (candidate.key() == target.key()) return elementId;
    return std::nullopt;
}

// Only a failed activation gives false; typing and stepping report true. The whole exchange is one
// act.
bool actOn(TestHost& host, std::uint64_t elementId, const TestTarget& target, const std::string& typed) {
    WindowRoot& window = host.window();
    bool isPressed = true;
    host.act([&] {
        if (target.role == AccessibilityRole::textField) {
            // Typed text goes to the focused view, so focus must come first.
            window.performAccessibilityAction(elementId, AccessibilityActionKind::focus);
            host.typeText(typed);
        } else if (target.isAdjustable) {
            window.performAccessibilityAction(elementId, AccessibilityActionKind::increment);
            host.update();
            // Stepping may have opened or closed a layer: the target is found again where a
            // person can reach it.
            const AccessibilityNode& root = host.accessibilityTree().root;
            const AccessibilityNode* layer = modalLayer(root);
            // The step may have given the target a new id, so the old one is not reused. When the
            // target is no longer there, the step back is skipped.
            if (const auto again = locate(layer ? *layer : root, target))
                window.performAccessibilityAction(*again, AccessibilityActionKind::decrement);
        } else {
            isPressed = window.performAccessibilityAction(elementId, AccessibilityActionKind::activate);
        }
        host.update();
    });
    return isPressed;
}

}  // namespace ui
