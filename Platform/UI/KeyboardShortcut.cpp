#include "Platform/UI/KeyboardShortcut.h"

#include "Platform/Foundation/Unicode.h"

namespace ui {

namespace {
char32_t lowered(char32_t c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }
}  // namespace

std::string KeyEquivalent::name() const {
    struct Named {
        char32_t character;
        const char* name;
    };
    static const Named named[] = {{0xF700, "upArrow"},    {0xF701, "downArrow"},     {0xF702, "leftArrow"},
                                  {0xF703, "rightArrow"}, {0xF728, "deleteForward"}, {0xF729, "home"},
                                  {0xF72B, "end"},        {0xF72C, "pageUp"},        {0xF72D, "pageDown"},
                                  {0xF739, "clear"},      {0x1B, "escape"},          {0x7F, "delete"},
                                  {0x09, "tab"},          {0x20, "space"},           {0x0D, "return"}};
    for (const auto& entry : named)
        if (entry.character == character) return entry.name;
    return fnd::encodeUtf8(character);
}

bool KeyboardShortcut::matches(const KeyEvent& event) const {
    // Caps lock and the keypad and function flags do not change which shortcut is meant.
    const EventModifiers relevant = EventModifiers(
        std::uint8_t(event.modifiers.bits & ~(EventModifiers::capsLock.bits | EventModifiers::numericPad.bits |
                                              EventModifiers::function.bits)));
    const char32_t wanted = lowered(key.character);
    if (lowered(event.key.character) == wanted && relevant == modifiers) return true;
    if (!event.unshiftedKey || !relevant.contains(EventModifiers::shift)) return false;
    // With shift held, the layout reports the shifted character ("}" on a US layout): a
    // shortcut names the key pressed, so Ctrl+Shift+] is the "]" key with Ctrl and Shift...
    if (lowered(event.unshiftedKey->character) == wanted && relevant == modifiers) return true;
    // ...and a shortcut named by a shifted character ("?") takes shift as part of it.
    const EventModifiers withoutShift = EventModifiers(std::uint8_t(relevant.bits & ~EventModifiers::shift.bits));
    return lowered(event.unshiftedKey->character) != lowered(event.key.character) &&
           lowered(event.key.character) == wanted && withoutShift == modifiers;
}

std::string KeyboardShortcut::description() const {
    std::string text;
    if (modifiers.contains(EventModifiers::control)) text += "⌃";
    if (modifiers.contains(EventModifiers::option)) text += "⌥";
    if (modifiers.contains(EventModifiers::shift)) text += "⇧";
    if (modifiers.contains(EventModifiers::command)) text += "⌘";
    return text + key.name();
}

}  // namespace ui
