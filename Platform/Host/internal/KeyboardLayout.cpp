/*
 * Finds the character a physical key gives without shift, using xkbcommon keymaps. current()
 * builds one layout on its first call and keeps it, while named() builds a separate one for a
 * given layout name. Both fill a Keymap and hand it to the constructor; unshiftedCharacter then
 * only reads it.
 */
#include "Platform/Host/internal/KeyboardLayout.h"

#include <QGuiApplication>

#include <QtGui/qguiapplication_platform.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

namespace host {

// Owns one reference to each object. Either pointer may be null when building stopped half-way, so
// the destructor checks both.
struct KeyboardLayout::Keymap {
    xkb_context* context = nullptr;
    xkb_keymap* keymap = nullptr;
    ~Keymap() {
        if (keymap) xkb_keymap_unref(keymap);
        if (context) xkb_context_unref(context);
    }
};

namespace {

// The X server's keymap of the core keyboard, when the application runs on X11.
xkb_keymap* serverKeymap(xkb_context* context) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection) return nullptr;
    // The extension has to be set up on the connection before the keyboard's id and keymap can be
    // asked for.
    if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION, XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr, nullptr, nullptr))
        return nullptr;
    const std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    if (device < 0) return nullptr;
    return xkb_x11_keymap_new_from_device(context, connection, device, XKB_KEYMAP_COMPILE_NO_FLAGS);
}

}  // namespace

KeyboardLayout::KeyboardLayout(std::unique_ptr<Keymap> keymap) : keymap(std::move(keymap)) {}
KeyboardLayout::~KeyboardLayout() = default;

KeyboardLayout& KeyboardLayout::current() {
    // The application object should exist before the first call: without it the X server is not
    // asked, and the default keymap then stays for the rest of the run.
    static KeyboardLayout layout = [] {
        auto keymap = std::make_unique<Keymap>();
        keymap->context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
        if (keymap->context) {
            keymap->keymap = serverKeymap(keymap->context);
            // Elsewhere (Wayland, offscreen) the system's default names, as the desktop would
            // have set them through the environment.
            if (!keymap->keymap)
                keymap->keymap = xkb_keymap_new_from_names(keymap->context, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS);
        }
        return KeyboardLayout(std::move(keymap));
    }();
    return layout;
}

std::unique_ptr<KeyboardLayout> KeyboardLayout::named(const char* layout) {
    auto keymap = std::make_unique<Keymap>();
    // Ignores the XKB default variables of the environment, so the result depends on the given
    // name and the library's own defaults.
    keymap->context = xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    if (!keymap->context) return nullptr;
    const xkb_rule_names names{
        .rules = nullptr, .model = nullptr, .layout = layout, .variant = nullptr, .options = nullptr};
    keymap->keymap = xkb_keymap_new_from_names(keymap->context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    if (!keymap->keymap) return nullptr;
    return std::unique_ptr<KeyboardLayout>(new KeyboardLayout(std::move(keymap)));
}

std::optional<char32_t> KeyboardLayout::unshiftedCharacter(std::uint32_t keycode, std::uint32_t group) const {
    // A keymap that failed to load, or a synthesised event with key code 0, gives nothing.
    if (!keymap || !keymap->keymap || keycode == 0) return std::nullopt;
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(keymap->keymap, keycode);
    if (layouts == 0) return std::nullopt;
    // A group past the key's own layouts wraps, as the server does.
    const xkb_keysym_t* symbols = nullptr;
    // Level 0 is the key without shift. With two layouts, group 2 becomes 0 and group 3 becomes 1.
    const int count = xkb_keymap_key_get_syms_by_level(keymap->keymap, keycode, group % layouts, 0, &symbols);
    // Zero symbols means the level is empty, and several cannot be given as one character.
    if (count != 1) return std::nullopt;
    const std::uint32_t character = xkb_keysym_to_utf32(symbols[0]);
    // Symbols without a character convert to 0, and Return, Escape and Delete to control codes;
    // none of these counts as a character.
    if (character < 0x20 || character == 0x7F) return std::nullopt;
    return char32_t(character);
}

}  // namespace host
