/*
 * Passes what view elements ask for on to the WindowState that holds them, so that callers need
 * not know that class. Where an element's window is looked up here, a null one turns a request
 * into nothing and a question into false or nullopt.
 */
#include "Platform/UI/Extension/Window.h"

#include "Platform/UI/Extension/Element.h"
#include "Platform/UI/Extension/KeyboardInput.h"
#include "Platform/UI/internal/ScrollViewElement.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui::detail {

void setNeedsRender(const Element& element) {
    if (element.window()) element.window()->setNeedsRender();
}

bool hasFocus(const Element& element) { return element.window() && element.window()->focused == &element; }

void focus(Element& element) {
    if (element.window()) element.window()->setFocus(&element, false);
}

void moveFocus(const Element& element, bool backwards) {
    if (element.window()) element.window()->keyboard->moveFocus(backwards);
}

// The second argument selects another overload than this one, so the call does not recurse.
void scrollIntoView(Element& element) { scrollIntoView(element, 0); }

std::optional<Size> windowSize(const Element& element) {
    if (!element.window()) return std::nullopt;
    return element.window()->size;
}

void forEachElement(WindowState& window, const std::function<void(Element&)>& visit) {
    window.forEachElement([&](Element& element) { visit(element); });
}

}  // namespace ui::detail
