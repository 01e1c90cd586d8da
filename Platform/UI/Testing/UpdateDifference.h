#pragma once

// ui::UpdateDifference: where a window as its updates left it differs from the same window
// once every view is evaluated again whole, its state kept (see
// TestHost::differenceFromWholeEvaluation).

#include <cstdint>
#include <string>

namespace ui {

struct UpdateDifference {
    // What differs: an element's frame or the elements themselves (layout), an operation of
    // the display list (drawing), or a node of the accessibility tree (accessibility).
    enum class Kind : std::uint8_t { layout, drawing, accessibility };
    Kind kind = Kind::layout;
    // The element, operation or node: its path from the window's root, outermost first.
    std::string where;
    // The property that differs ("frame", "label", "children", "operation"...).
    std::string what;
    // The property as the updates left it, and as the whole evaluation made it.
    std::string updated;
    std::string whole;

    // One paragraph naming all of the above, for a failure message.
    std::string description() const;
};

}  // namespace ui
