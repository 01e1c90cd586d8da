#pragma once

// Keyboard input of a window: keyboard focus (Tab order, focus state bindings, the focus
// ring), key presses offered to the focused view and its ancestors, move, exit, submit and
// delete commands, activation of focused buttons, keyboard shortcuts, and text input.

#include <memory>
#include <optional>
#include <vector>

#include "Platform/UI/Event.h"

namespace ui::detail {

class Element;
class Evaluation;
class PresentationElement;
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
    // Moves focus to views whose focus state says so (after an evaluation), into a modal layer
    // that appeared, and back to where it was when such a layer went.
    void applyFocusBindings(Evaluation& evaluation);
    void renderFocusRing(RenderContext& context);
    std::optional<Rect> textInputRect() const;
    // Runs the shortcut's view (a button) if one in the window matches; true when it did.
    bool triggerShortcut(const KeyEvent& event);

    static bool isFocusable(const Element& element);
    static bool takesFocusOnClick(const Element& element);

private:
    // The focus a modal layer took when it appeared, to be given back when the layer goes.
    struct TakenFocus {
        const PresentationElement* layer = nullptr;
        std::weak_ptr<const void> isLayerAlive;
        Element* element = nullptr;
        std::weak_ptr<const void> isElementAlive;
        bool wasFromKeyboard = false;
        bool hidRing = false;
    };
    void takeFocusIntoLayer(const PresentationElement& layer, Element* layerFocus);
    void giveFocusBack();

    WindowState& window_;
    std::vector<TakenFocus> takenFocus_;  // the lowest layer first
    // The modal layer the keyboard last went into. Once there, focus a view inside it let go
    // of (a search field closing its suggestions) is not taken back into it.
    const PresentationElement* enteredLayer_ = nullptr;
    std::weak_ptr<const void> isEnteredLayerAlive_;
};

}  // namespace ui::detail
