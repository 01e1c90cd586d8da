#pragma once

// What a window shows at one instant (every element's frame, the display list and the
// accessibility tree), kept to be compared with what the same window shows after another
// evaluation: the first difference, named for a person, or nothing.

#include <cstddef>
#include <optional>
#include <vector>

#include "Platform/UI/Accessibility.h"
#include "Platform/UI/DisplayList.h"
#include "Platform/UI/Testing/UpdateDifference.h"
#include "Platform/UI/TypeTag.h"

namespace ui::detail {

class Element;
class WindowState;

struct WindowSnapshot {
    // An element that takes part in layout, in tree order.
    struct Placed {
        const Element* element = nullptr;
        // Its type, named where the element may be gone.
        const TypeTag* type = nullptr;
        Rect frame;
        std::size_t depth = 0;
    };
    std::vector<Placed> elements;
    DisplayList displayList;
    AccessibilityTree accessibility;

    // The window as it stands (brought up to date by the caller).
    static WindowSnapshot take(WindowState& window);
};

// The first difference between `updated` and `whole`, taken of `window` in that order: the
// elements and their frames first (where a layout fault starts), then the display list, then the
// accessibility tree. Numbers closer than a ten-thousandth of a point count as equal: the order
// of additions differs between a layout made in place and one made whole.
std::optional<UpdateDifference> firstDifference(const WindowSnapshot& updated, const WindowSnapshot& whole,
                                                WindowState& window);

}  // namespace ui::detail
