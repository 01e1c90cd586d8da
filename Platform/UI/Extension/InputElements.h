/*
 * Pairs small data structs, each holding the wrapped content with its settings or callbacks, with
 * element classes built on MarkerElement. Most of these classes add nothing of their own; input
 * code reads their data when an event arrives. KeyboardInput asks key handlers first, then
 * commands, going outward from the focused element, and turns last to shortcuts, which it looks up
 * across the whole window.
 */
#pragma once

// Modifiers that take pointer and keyboard input: taps, long presses, gestures, hover,
// pointer style, hit testing, content shapes, focus and key handlers. They are transparent
// in layout; the input machinery finds them among the ancestors of the view hit or focused.

#include <optional>

#include "Platform/UI/Event.h"
#include "Platform/UI/Extension/Modifier.h"
#include "Platform/UI/Gesture.h"
#include "Platform/UI/KeyboardShortcut.h"
#include "Platform/UI/Shape.h"

namespace ui::detail {

struct GestureData {
    View content;
    Gesture gesture;
    int priority = 0;  // 0 normal, 1 simultaneous, 2 high priority
};

class GestureElement final : public MarkerElement<GestureElement, GestureData> {};

struct ActionDataForInput {
    View content;
    std::function<void()> action;
};

struct HoverData {
    View content;
    std::function<void(bool)> action;
    std::function<void(HoverPhase)> continuous;
};

class HoverElement final : public MarkerElement<HoverElement, HoverData> {
public:
    bool isHovered = false;
};

class ButtonTriggerElement final : public MarkerElement<ButtonTriggerElement, ActionDataForInput> {};

struct SecondaryClickData {
    View content;
    std::function<void(Point)> action;
};

class SecondaryClickElement final : public MarkerElement<SecondaryClickElement, SecondaryClickData> {};

struct DraggableData {
    View content;
    std::string payload;
};

class DraggableElement final : public MarkerElement<DraggableElement, DraggableData> {};

struct DropDestinationData {
    View content;
    std::function<bool(const std::vector<std::string>&, Point)> action;
    std::function<void(bool)> isTargeted;
};

class DropDestinationElement final : public MarkerElement<DropDestinationElement, DropDestinationData> {};

struct PointerStyleData {
    View content;
    PointerStyle style = PointerStyle::automatic;
};

class PointerStyleElement final : public MarkerElement<PointerStyleElement, PointerStyleData> {};

struct HitTestingData {
    View content;
    bool isEnabled = true;
};

class HitTestingElement final : public MarkerElement<HitTestingElement, HitTestingData> {
public:
    void draw(RenderContext& context) override;
};

struct ContentShapeData {
    View content;
    Shape shape = Rectangle();
};

class ContentShapeElement final : public MarkerElement<ContentShapeElement, ContentShapeData> {
public:
    void draw(RenderContext& context) override;
};

struct TooltipData {
    View content;
    std::string text;
};

class TooltipElement final : public MarkerElement<TooltipElement, TooltipData> {};

// --- Focus and keys ---

struct FocusableData {
    View content;
    // False rules out this element only: the search for a first focusable element still goes on
    // into its content. True counts only while the environment is enabled.
    bool isFocusable = true;
};

// A click gives focus to this kind of element but not to a ButtonElement, though both count as
// focusable.
class FocusableElement final : public MarkerElement<FocusableElement, FocusableData> {
public:
    FocusableElement() { countAsFocusable(); }
    void update(Evaluation& evaluation) override;
    void draw(RenderContext& context) override;
    void noteFocusables(RenderContext& context) override;

private:
    void noteIfFocusable(RenderContext& context);
};

struct FocusBindingData {
    View content;
    std::function<bool()> isBound;
    // Called after a focus change, once all bindings have been visited, and only if isBound()
    // disagrees with the new value.
    std::function<void(bool)> setBound;
};

// KeyboardInput casts the entries of the window's focusBindings to this type unchecked, so no
// other element may be listed there. The binding stands for itself if focusable, else for the
// first focusable element inside it.
class FocusBindingElement final : public MarkerElement<FocusBindingElement, FocusBindingData> {
public:
    ~FocusBindingElement() override;
    void update(Evaluation& evaluation) override;

private:
    bool isCounted_ = false;
};

struct FlagData {
    View content;
    bool value = true;
};

// A true value on the focused element or any ancestor hides the focus ring; a false one further in
// does not bring it back.
class FocusEffectElement final : public MarkerElement<FocusEffectElement, FlagData> {};
class FocusSectionElement final : public MarkerElement<FocusSectionElement, FlagData> {};

struct KeyPressData {
    View content;
    // Empty matches every key.
    std::optional<KeyEquivalent> key;
    std::function<KeyPressResult(const KeyPress&)> action;
};

class KeyPressElement final : public MarkerElement<KeyPressElement, KeyPressData> {};

// Submit, exit and delete commands.
struct CommandData {
    // On Return every submit action in the chain runs, while exit and delete_ stop at the
    // innermost one with an action. With two nested submits, the press runs both and a repeat runs
    // neither, yet is still taken.
    enum class Kind : std::uint8_t { submit, exit, delete_ };
    View content;
    Kind kind = Kind::submit;
    std::function<void()> action;
};

class CommandElement final : public MarkerElement<CommandElement, CommandData> {};

struct MoveCommandData {
    View content;
    std::function<void(MoveCommandDirection)> action;
};

// Unlike the commands above, this acts on key repeats too, so a held arrow keeps moving.
class MoveCommandElement final : public MarkerElement<MoveCommandElement, MoveCommandData> {};

struct ShortcutData {
    View content;
    KeyboardShortcut shortcut;
};

// Triggers the first enabled button inside its content; without one, the search passes on to the
// next matching shortcut.
class ShortcutElement final : public MarkerElement<ShortcutElement, ShortcutData> {};

struct TextInputData {
    View content;
    std::function<bool(const TextInputEvent&)> action;
};

// Its mere presence around the focus, even without an action, keeps typed characters from
// triggering shortcuts.
class TextInputElement final : public MarkerElement<TextInputElement, TextInputData> {};

}  // namespace ui::detail
