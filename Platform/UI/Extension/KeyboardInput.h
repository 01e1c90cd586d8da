#pragma once

// Keyboard input of a window: keyboard focus (Tab order, focus state bindings, the focus
// ring), key presses offered to the focused view and its ancestors, move, exit, submit and
// delete commands, activation of focused buttons, keyboard shortcuts, and text input.

#include <optional>

#include "Platform/UI/Event.h"

namespace ui::detail {

class Element;
class Evaluation;
class RenderContext;
class WindowState;

class KeyboardInput {
public:
    explicit KeyboardInput(WindowState& window) : window_(window) {}

    bool handleKey(const KeyEvent& event);
    bool handleText(const TextInputEvent& event);

    // Moves focus to the next (or previous) focusable view in tab order; true when it moved.
    bool moveFocus(bool backwards);
    void focusDidChange(Element* previous, Element* next);
    // Moves focus to views whose focus state says so (after an evaluation).
    void applyFocusBindings(Evaluation& evaluation);
    void renderFocusRing(RenderContext& context);
    std::optional<Rect> textInputRect() const;
    // Runs the shortcut's view (a button) if one in the window matches; true when it did.
    bool triggerShortcut(const KeyEvent& event);

    static bool isFocusable(const Element& element);
    static bool takesFocusOnClick(const Element& element);

private:
    WindowState& window_;
};

}  // namespace ui::detail
