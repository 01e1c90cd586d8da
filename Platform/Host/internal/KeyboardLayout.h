#pragma once

#include <cstdint>
#include <memory>
#include <optional>

namespace host {

// What the current keyboard layout puts on each physical key, read with xkbcommon: on X11
// the server's own keymap (following layout switches through the group of each event), and
// elsewhere the system's default keymap. Shortcuts need it because a key pressed with shift
// arrives as its shifted character ("}" for the "]" key on a US layout), while shortcuts are
// named by the key itself.
class KeyboardLayout {
public:
    // The layout of the running desktop, read once on first use.
    static KeyboardLayout& current();
    // A layout from xkb names ("us", "fr", "de"...) for the tests: nothing when unknown.
    static std::unique_ptr<KeyboardLayout> named(const char* layout);

    ~KeyboardLayout();
    KeyboardLayout(const KeyboardLayout&) = delete;
    KeyboardLayout& operator=(const KeyboardLayout&) = delete;

    // The character the key with this X keycode (evdev code + 8, Qt's native scan code)
    // types without modifiers in layout `group`; nothing for keys that type no character.
    std::optional<char32_t> unshiftedCharacter(std::uint32_t keycode, std::uint32_t group = 0) const;

private:
    struct Keymap;
    explicit KeyboardLayout(std::unique_ptr<Keymap> keymap);
    std::unique_ptr<Keymap> keymap;
};

}  // namespace host
