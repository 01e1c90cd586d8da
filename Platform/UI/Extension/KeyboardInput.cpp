#include "Platform/UI/Extension/KeyboardInput.h"

#include <algorithm>

#include "Platform/UI/Color.h"
#include "Platform/UI/Extension/ButtonElement.h"
#include "Platform/UI/Extension/Evaluation.h"
#include "Platform/UI/Extension/InputElements.h"
#include "Platform/UI/Extension/PresentationElement.h"
#include "Platform/UI/FocusRingColors.h"
#include "Platform/UI/KeyboardShortcut.h"
#include "Platform/UI/KeyboardShortcutsEnabledKey.h"
#include "Platform/UI/internal/PointerInput.h"
#include "Platform/UI/internal/WindowState.h"

namespace ui::detail {

namespace {

// The layer an element is drawn in: 0 for the window's content, n for the n-th presentation.
std::size_t layerOf(const WindowState& window, const Element* element) {
    for (const Element* e = element; e && e->parent(); e = e->parent()) {
        if (const auto* presentation = elementAs<const PresentationElement>(e->parent());
            presentation && presentation->isLayer(e)) {
            const auto& layers = window.presentations;
            const auto found = std::find(layers.begin(), layers.end(), presentation);
            return found == layers.end() ? 0 : std::size_t(found - layers.begin()) + 1;
        }
    }
    return 0;
}

// The lowest layer that takes keyboard input (the topmost modal one and those above it).
std::size_t firstActiveLayer(const WindowState& window) {
    std::size_t first = 0;
    for (std::size_t i = 0; i < window.presentations.size(); ++i)
        if (window.presentations[i]->isModalLayer()) first = i + 1;
    return first;
}

template <class Visit>
void visitAll(Element& element, Visit& visit) {
    visit(element);
    for (auto& child : element.children())
        if (child) visitAll(*child, visit);
}

// The first element in `root`'s subtree (itself included) that takes focus.
Element* firstFocusable(Element& root) {
    Element* found = nullptr;
    auto visit = [&](Element& e) {
        if (!found && KeyboardInput::isFocusable(e)) found = &e;
    };
    visitAll(root, visit);
    return found;
}

std::optional<MoveCommandDirection> moveDirection(KeyEquivalent key) {
    if (key == KeyEquivalent::upArrow) return MoveCommandDirection::up;
    if (key == KeyEquivalent::downArrow) return MoveCommandDirection::down;
    if (key == KeyEquivalent::leftArrow) return MoveCommandDirection::left;
    if (key == KeyEquivalent::rightArrow) return MoveCommandDirection::right;
    return std::nullopt;
}

// Whether a shortcut acts again on the repeats of its held key. Keys that move (the arrows, the
// page keys) and commands held with Command, Control or Option repeat, as a held arrow pages a
// viewer and a held Command-Z undoes step by step; a plain key stands for pressing a button, and
// a held button is pressed once: Space held on a player must not toggle playback on every
// repeat, nor a held Return or Escape go on to the dialog beneath the one it closed.
bool repeatsWhenHeld(const KeyboardShortcut& shortcut) {
    if (moveDirection(shortcut.key) || shortcut.key == KeyEquivalent::pageUp ||
        shortcut.key == KeyEquivalent::pageDown || shortcut.key == KeyEquivalent::home ||
        shortcut.key == KeyEquivalent::end)
        return true;
    return shortcut.modifiers.contains(EventModifiers::command) ||
           shortcut.modifiers.contains(EventModifiers::control) || shortcut.modifiers.contains(EventModifiers::option);
}

// Whether the key types a character (a letter, a digit, a space...) rather than moving, editing
// or commanding: a printable character with no modifier but Shift (or the lock and keypad
// flags, which change no meaning).
bool typesText(const KeyEvent& event) {
    if (event.characters.empty()) return false;
    const auto first = static_cast<unsigned char>(event.characters.front());
    if (first < 0x20 || first == 0x7F) return false;
    const std::uint8_t typing =
        EventModifiers::shift.bits | EventModifiers::capsLock.bits | EventModifiers::numericPad.bits;
    return (event.modifiers.bits & ~typing) == 0;
}

}  // namespace

bool KeyboardInput::isFocusable(const Element& element) {
    if (!element.environment().platform().isEnabled) return false;
    if (const auto* focusable = elementAs<const FocusableElement>(&element)) return focusable->data().isFocusable;
    return elementAs<const ButtonElement>(&element) != nullptr;
}

bool KeyboardInput::takesFocusOnClick(const Element& element) {
    const auto* focusable = elementAs<const FocusableElement>(&element);
    return focusable && focusable->data().isFocusable && element.environment().platform().isEnabled;
}

bool KeyboardInput::moveFocus(bool backwards) {
    const std::size_t firstLayer = firstActiveLayer(window_);
    std::vector<Element*> order;
    for (Element* e : window_.focusOrder)
        if (layerOf(window_, e) >= firstLayer) order.push_back(e);
    if (order.empty()) return false;
    auto current = std::find(order.begin(), order.end(), window_.focused);
    std::size_t index;
    if (current == order.end())
        index = backwards ? order.size() - 1 : 0;
    else {
        const std::size_t position = std::size_t(current - order.begin());
        index = backwards ? (position + order.size() - 1) % order.size() : (position + 1) % order.size();
    }
    window_.setFocus(order[index], true);
    return true;
}

bool KeyboardInput::handleKey(const KeyEvent& event) {
    if (event.phase == KeyEvent::Phase::up) return false;
    const bool isRepeat = event.phase == KeyEvent::Phase::repeat;
    std::vector<Element*> chain = PointerInput::chainOf(window_.focused);
    const KeyPress press{event.key, event.characters, event.modifiers, event.phase};
    for (Element* e : chain) {
        auto* handler = elementAs<KeyPressElement>(e);
        if (!handler || (handler->data().key && !(*handler->data().key == event.key))) continue;
        if (handler->data().action && handler->data().action(press) == KeyPressResult::handled) return true;
    }
    if (event.key == KeyEquivalent::tab && (event.modifiers.isEmpty() || event.modifiers == EventModifiers::shift))
        return moveFocus(event.modifiers.contains(EventModifiers::shift));
    if (event.modifiers.isEmpty() || event.modifiers == EventModifiers::shift) {
        // A command stands for a press, as a button does: the repeats of its held key are still
        // its own (taken, so they reach nothing beneath) but act on nothing. A held Return
        // submits a form once, and a held Delete removes one row, not one per repeat.
        auto runCommand = [&](CommandData::Kind kind) {
            for (Element* e : chain)
                if (auto* command = elementAs<CommandElement>(e);
                    command && command->data().kind == kind && command->data().action) {
                    if (!isRepeat) command->data().action();
                    return true;
                }
            return false;
        };
        if (const auto direction = moveDirection(event.key)) {
            for (Element* e : chain)
                if (auto* move = elementAs<MoveCommandElement>(e); move && move->data().action) {
                    move->data().action(*direction);
                    return true;
                }
        }
        if (event.key == KeyEquivalent::escape) {
            // A held Escape closes one thing, not the layers beneath it one per repeat.
            if (isRepeat) return true;
            if (runCommand(CommandData::Kind::exit)) return true;
            if (!window_.presentations.empty() && window_.presentations.back()->requestDismissByEscape()) return true;
        }
        // Every submit action from the focused view outward runs, innermost first: a field's own
        // reaction to Return (ending an edit) must not hide the screen's (moving on to the next
        // field).
        if (event.key == KeyEquivalent::return_) {
            bool submitted = false;
            for (Element* e : chain)
                if (auto* command = elementAs<CommandElement>(e);
                    command && command->data().kind == CommandData::Kind::submit && command->data().action) {
                    if (!isRepeat) command->data().action();
                    submitted = true;
                }
            if (submitted) return true;
        }
        if ((event.key == KeyEquivalent::delete_ || event.key == KeyEquivalent::deleteForward) &&
            runCommand(CommandData::Kind::delete_))
            return true;
        if (event.key == KeyEquivalent::space || event.key == KeyEquivalent::return_)
            if (auto* button = elementAs<ButtonElement>(window_.focused)) return isRepeat || button->trigger();
    }
    // A focused text input types what a plain key types: a shortcut on that key (Space for a
    // player's play button) waits until focus has left the text.
    if (typesText(event) &&
        std::any_of(chain.begin(), chain.end(), [](Element* e) { return elementAs<TextInputElement>(e) != nullptr; }))
        return false;
    return triggerShortcut(event);
}

bool KeyboardInput::triggerShortcut(const KeyEvent& event) {
    const std::size_t firstLayer = firstActiveLayer(window_);
    ButtonElement* match = nullptr;
    KeyboardShortcut matched;
    auto visit = [&](Element& e) {
        if (match) return;
        const auto* shortcut = elementAs<const ShortcutElement>(&e);
        if (!shortcut || !shortcut->data().shortcut.matches(event) || layerOf(window_, &e) < firstLayer ||
            !e.environment().get<KeyboardShortcutsEnabledKey>())
            return;
        auto findButton = [&](Element& inner) {
            if (!match)
                if (auto* button = elementAs<ButtonElement>(&inner); button && button->isEnabled()) match = button;
        };
        visitAll(e, findButton);
        if (match) matched = shortcut->data().shortcut;
    };
    window_.forEachElement(visit);
    if (!match) return false;
    // The repeats of a key held on a button are still its press: taken, and acting on nothing.
    if (event.phase == KeyEvent::Phase::repeat && !repeatsWhenHeld(matched)) return true;
    return match->trigger();
}

bool KeyboardInput::handleText(const TextInputEvent& event) {
    for (Element* e : PointerInput::chainOf(window_.focused))
        if (auto* input = elementAs<TextInputElement>(e); input && input->data().action)
            if (input->data().action(event)) return true;
    return false;
}

void KeyboardInput::focusDidChange(Element* previous, Element* next) {
    if (window_.focusBindings.empty()) return;
    std::vector<std::function<void()>> writes;
    auto visit = [&](Element& e) {
        auto* binding = static_cast<FocusBindingElement*>(&e);
        Element* target = KeyboardInput::isFocusable(e) ? &e : firstFocusable(e);
        if (!target) return;
        auto setBound = binding->data().setBound;
        auto isBound = binding->data().isBound;
        if (target == previous && target != next)
            writes.push_back([=] {
                if (isBound()) setBound(false);
            });
        if (target == next)
            writes.push_back([=] {
                if (!isBound()) setBound(true);
            });
    };
    for (Element* binding : window_.inTreeOrder(window_.focusBindings)) visit(*binding);
    for (auto& write : writes) write();
}

void KeyboardInput::applyFocusBindings(Evaluation& evaluation) {
    if (window_.focusBindings.empty() && window_.presentations.empty() && takenFocus_.empty()) return;
    // A state set to true for another view takes focus from the focused one, even while the
    // focused view's own state still reads true: it is told false once focus has moved.
    Element* wanted = nullptr;
    bool keepsFocus = false;
    auto visit = [&](Element& e) {
        auto* binding = static_cast<FocusBindingElement*>(&e);
        if (wanted || !binding->data().isBound || !binding->data().isBound()) return;
        Element* target = KeyboardInput::isFocusable(e) ? &e : firstFocusable(e);
        if (!target) return;
        if (target == window_.focused)
            keepsFocus = true;
        else
            wanted = target;
    };
    // Most bindings read false: only those that read true are put in tree order, the first
    // of which wins.
    std::vector<Element*> bound;
    for (Element* e : window_.focusBindings) {
        const auto& data = static_cast<FocusBindingElement*>(e)->data();
        if (data.isBound && data.isBound()) bound.push_back(e);
    }
    if (bound.size() > 1)
        bound = window_.inTreeOrder(bound);
    else if (bound.size() == 1 && window_.inTreeOrder(bound).empty())
        bound.clear();
    for (Element* binding : bound) visit(*binding);
    if (!wanted && keepsFocus) wanted = window_.focused;
    // A focus state set to false (or to another value, or to nothing) takes focus away from the
    // view it binds, even when a binding inside that view still reads true.
    Element* resigning = nullptr;
    if (window_.focused && !window_.focusBindings.empty()) {
        for (Element* e : PointerInput::chainOf(window_.focused)) {
            auto* binding = elementAs<FocusBindingElement>(e);
            if (binding && binding->data().isBound && !binding->data().isBound()) {
                resigning = window_.focused;
                break;
            }
        }
    }
    if (resigning) {
        window_.setFocus(nullptr, false);
        if (wanted && wanted != resigning) window_.setFocus(wanted, false);
    } else if (wanted && wanted != window_.focused) {
        window_.setFocus(wanted, false);
    }
    giveFocusBack();
    // A modal layer takes focus when it appears, and from the window beneath; focus let go
    // inside it stays let go, so that Escape goes on to close the layer.
    const std::size_t firstLayer = firstActiveLayer(window_);
    if (firstLayer == 0) return;
    const PresentationElement& layer = *window_.presentations[firstLayer - 1];
    const bool hasEntered = enteredLayer_ == &layer && !isEnteredLayerAlive_.expired();
    const bool isOutside = window_.focused ? layerOf(window_, window_.focused) < firstLayer : !hasEntered;
    if (isOutside) takeFocusIntoLayer(layer, layer.layerRoot() ? firstFocusable(*layer.layerRoot()) : nullptr);
    if (window_.focused && layerOf(window_, window_.focused) >= firstLayer) {
        enteredLayer_ = &layer;
        isEnteredLayerAlive_ = layer.lifetime().token();
    }
}

void KeyboardInput::takeFocusIntoLayer(const PresentationElement& layer, Element* layerFocus) {
    Element* previous = window_.focused;
    const bool hasTaken = std::any_of(takenFocus_.begin(), takenFocus_.end(),
                                      [&](const TakenFocus& taken) { return taken.layer == &layer; });
    if (previous && !hasTaken)
        takenFocus_.push_back({.layer = &layer,
                               .isLayerAlive = layer.lifetime().token(),
                               .element = previous,
                               .isElementAlive = previous->lifetime().token(),
                               .wasFromKeyboard = window_.isFocusFromKeyboard,
                               .hidRing = window_.hidesFocusRing});
    window_.setFocus(layerFocus, false);
    // Opened by a click, the layer should not ring its first control (often a bar button).
    if (layerFocus != previous && layerFocus) window_.hidesFocusRing = true;
}

// A menu chosen from, a dialog closed: the keyboard goes back where it was before the layer
// took it (the pop-up button that opened the menu), ring and all, so the next Tab moves on
// from there rather than from the window's start. Focus that went elsewhere meanwhile (a view
// whose focus state was set, a click in a lower layer) stays where it went.
void KeyboardInput::giveFocusBack() {
    if (takenFocus_.empty()) return;
    const auto isOpen = [&](const TakenFocus& taken) {
        if (taken.isLayerAlive.expired() || !taken.layer->isShown()) return false;
        return std::find(window_.presentations.begin(), window_.presentations.end(), taken.layer) !=
               window_.presentations.end();
    };
    // Layers close from the top, often several at once (a submenu chosen from closes its
    // menu): the lowest one that closed took the focus from where it now belongs.
    const auto closed =
        std::find_if(takenFocus_.begin(), takenFocus_.end(), [&](const TakenFocus& taken) { return !isOpen(taken); });
    if (closed == takenFocus_.end()) return;
    const TakenFocus back = *closed;
    std::erase_if(takenFocus_, [&](const TakenFocus& taken) { return !isOpen(taken); });
    const bool isFocusLost = !window_.focused || window_.inTreeOrder({window_.focused}).empty();
    if (!isFocusLost || back.isElementAlive.expired()) return;
    Element* element = back.element;
    if (!isFocusable(*element) || window_.inTreeOrder({element}).empty() ||
        layerOf(window_, element) < firstActiveLayer(window_))
        return;
    window_.setFocus(element, back.wasFromKeyboard);
    window_.hidesFocusRing = back.hidRing;
}

void KeyboardInput::renderFocusRing(RenderContext& context) {
    Element* focused = window_.focused;
    if (!focused || !window_.isKeyWindow || window_.hidesFocusRing) return;
    for (Element* e = focused; e; e = e->parent())
        if (auto* effect = elementAs<FocusEffectElement>(e); effect && effect->data().value) return;
    const FocusRingColors colors = FocusRingColors::resolve(Color::accentColor, focused->environment());
    Path ring;
    ring.addRoundedRect(focused->effectiveFrame().insetBy(-FocusRingColors::inset, -FocusRingColors::inset),
                        5 + FocusRingColors::inset, RoundedCornerStyle::continuous);
    for (const FocusRingColors::Stroke& stroke : colors.strokes())
        context.draw(display::FocusRing{ring, stroke.color, stroke.width});
}

std::optional<Rect> KeyboardInput::textInputRect() const {
    for (Element* e : PointerInput::chainOf(window_.focused))
        if (elementAs<TextInputElement>(e)) return window_.focused->effectiveFrame();
    return std::nullopt;
}

}  // namespace ui::detail
