#pragma once

// Accessibility modifiers: they shape the nodes their subtree produces.

#include "Platform/UI/Accessibility.h"
#include "Platform/UI/Extension/Modifier.h"

namespace ui::detail {

struct AccessibilityData {
    enum class Kind : std::uint8_t {
        label,
        value,
        hint,
        identifier,
        addTraits,
        removeTraits,
        hidden,
        element,
        adjustable,
        action,
        sortPriority
    };
    View content;
    Kind kind = Kind::label;
    std::string text;
    std::shared_ptr<const Text> textView;  // a label or value given as Text (resolved when built)
    AccessibilityTraits traits;
    bool flag = false;
    AccessibilityChildBehavior children = AccessibilityChildBehavior::ignore;
    double number = 0;
    std::function<void(AccessibilityAdjustmentDirection)> adjust;
    std::function<void()> action;
};

class AccessibilityModifierElement final : public MarkerElement<AccessibilityModifierElement, AccessibilityData> {
public:
    void buildAccessibility(AccessibilityBuilder& builder) override;
    std::string dumpName() const override;
    // The identifier this element sets, or empty.
    const std::string* identifier() const;
};

}  // namespace ui::detail
