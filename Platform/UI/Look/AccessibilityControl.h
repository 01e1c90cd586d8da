#pragma once

// Makes a control's drawing one accessibility element of the control's role (toggle, slider,
// text field, pop-up button...), so assistive technologies and tests meet the control, not
// the shapes it is drawn with. Labels, values and actions are added around it with the usual
// accessibility modifiers, which then refine this element.

#include <functional>
#include <optional>

#include "Platform/UI/Accessibility.h"
#include "Platform/UI/View.h"

namespace ui::controls {

// The numbers of a control's value: its range, and (for those a person sets, such as a
// slider) what sets a number directly, as dragging to it would.
struct AccessibilityNumber {
    AccessibilityValueRange range;
    std::function<void(double)> set;
};

// `children`: ignore drops the drawing's own elements (a switch's shapes); contain keeps them
// as children (a list's rows); combine joins their labels into the element's. `number`: the
// value's numbers, for controls that have them.
View accessibilityControl(const View& content, AccessibilityRole role,
                          AccessibilityChildBehavior children = AccessibilityChildBehavior::ignore,
                          std::optional<AccessibilityNumber> number = std::nullopt);

}  // namespace ui::controls
