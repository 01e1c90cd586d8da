#pragma once

// What the elements of the upper view layers may ask of their window, whose state stays core's
// own: to be drawn again, the keyboard focus, the window's size, and a walk over its elements.

#include <functional>
#include <optional>

#include "Platform/UI/Geometry.h"

namespace ui::detail {

class Element;
class WindowState;

// Draws the element's window again: its look changed with nothing to evaluate (a hover). Nothing
// happens outside a window.
void setNeedsRender(const Element& element);

// Whether `element` holds its window's keyboard focus.
bool hasFocus(const Element& element);

// Gives `element` its window's keyboard focus, as a program does rather than a key press.
void focus(Element& element);

// Moves the keyboard focus of the element's window to the next (or previous) focusable view in
// tab order.
void moveFocus(const Element& element, bool backwards);

// Scrolls the scroll views around `element` the least that shows it whole, as the keyboard
// does for the view it moves to.
void scrollIntoView(Element& element);

// The size of the element's window; nothing outside a window.
std::optional<Size> windowSize(const Element& element);

// Every element of `window` in tree order, presentation layers included.
void forEachElement(WindowState& window, const std::function<void(Element&)>& visit);

}  // namespace ui::detail
