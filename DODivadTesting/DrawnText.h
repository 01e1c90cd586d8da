#pragma once

// Where and how visibly a frame draws a text, for tests of where a label ends up and whether
// it fades.

#include <optional>
#include <string>

#include "Platform/UI/DisplayList.h"
#include "Platform/UI/Geometry.h"

namespace kit_test {

// A text's origin in window points under the transforms around it, and the product of the
// opacity layers around it.
struct DrawnText {
    ui::Point origin;
    double opacity = 1;
};

// The first drawing of `text` (its runs joined) in `list`; absent when the frame does not draw it.
std::optional<DrawnText> drawnText(const ui::DisplayList& list, const std::string& text);

}  // namespace kit_test
