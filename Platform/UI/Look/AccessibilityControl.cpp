/*
 * Wraps a control's drawing in a marker element that stands for it in the accessibility tree.
 * accessibilityControl() packs its arguments into the element's data; when the tree is built, the
 * element gathers what its children publish, makes one node of its own, and drops, merges or nests
 * theirs.
 */
#include "Platform/UI/Look/AccessibilityControl.h"

#include "Platform/UI/Extension/AccessibilityBuilder.h"
#include "Platform/UI/Extension/Modifier.h"

namespace ui::controls {

namespace {

struct AccessibilityControlData {
    View content;
    AccessibilityRole role = AccessibilityRole::group;
    AccessibilityChildBehavior children = AccessibilityChildBehavior::ignore;
    std::optional<AccessibilityNumber> number;
};

class AccessibilityControlElement final
    : public detail::MarkerElement<AccessibilityControlElement, AccessibilityControlData> {
public:
    void buildAccessibility(detail::AccessibilityBuilder& builder) override {
        // Collecting takes the children's nodes into a local list, so they go no further unless a
        // case below uses them.
        std::vector<AccessibilityNode> nodes = builder.collect([&] { buildChildrenAccessibility(builder); });
        AccessibilityNode node;
        node.elementId = builder.newId();
        node.role = data().role;
        node.frame = effectiveFrame();
        node.isEnabled = environment().platform().isEnabled;
        // Contained elements say for themselves which of them has the focus.
        node.isFocused = data().children != AccessibilityChildBehavior::contain && builder.holdsFocus(*this);
        switch (data().children) {
            case AccessibilityChildBehavior::ignore: break;
            case AccessibilityChildBehavior::combine:
                node.label = detail::combinedLabel(nodes);
                node.value = detail::combinedValue(nodes);
                break;
            case AccessibilityChildBehavior::contain: node.children = std::move(nodes); break;
        }
        // The settable flag follows from the setter: a range with an empty function is reported as
        // read-only. The setter is filed under the node's id, so the id must be assigned before
        // this.
        if (data().number) {
            node.range = data().number->range;
            node.isValueSettable = static_cast<bool>(data().number->set);
            builder.actionsOf(node.elementId).setValue = data().number->set;
        }
        builder.associate(*this, node.elementId);
        builder.add({std::move(node)});
    }
    std::string dumpName() const override { return "AccessibilityControl " + roleName(data().role); }
};

}  // namespace

View accessibilityControl(const View& content, AccessibilityRole role, AccessibilityChildBehavior children,
                          std::optional<AccessibilityNumber> number) {
    // The data's content starts empty because wrap receives the content as its own argument.
    return detail::wrap<AccessibilityControlElement>(content,
                                                     AccessibilityControlData{{}, role, children, std::move(number)});
}

}  // namespace ui::controls
