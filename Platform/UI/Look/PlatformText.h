#pragma once

// The texts the platform itself shows or speaks ("Cancel", "Back", "Search", a window's "File"
// menu...), in the interface language the environment's locale names: English, or French. Any
// other language, and any text the table lacks, stays in English. The controls, containers,
// navigation and presentations use it, and so does a host for the menus it adds to an
// application's own.
//
//   ui::platformText("Close Window", window.root().environment());   // "Fermer la fenêtre" in French
//
// Content that sets its language below the window's root (`.environment<ui::LocaleKey>(...)`)
// publishes it for the host with `.focusedSceneValue<ui::InterfaceLocaleKey>(locale)`.

#include <string>
#include <string_view>

#include "Platform/Foundation/Locale.h"
#include "Platform/UI/Environment.h"
#include "Platform/UI/KeyboardShortcut.h"

namespace ui {

// `english` in the environment's interface language.
std::string platformText(std::string_view english, const EnvironmentValues& environment);

// A shortcut as the desktops of that language name it in menus: "Ctrl+Shift+]" and
// "Ctrl+Alt+Left" in English, "Ctrl+Maj+]" and "Ctrl+Alt+Gauche" in French. Letters show in
// upper case; the modifiers come in the desktops' order, Ctrl, Alt, Shift, then Meta.
std::string shortcutText(const KeyboardShortcut& shortcut, const EnvironmentValues& environment);

// The focused value naming a window's interface language when its content sets one of its own:
// the host's menus follow it rather than the window's root environment.
struct InterfaceLocaleKey {
    using Value = fnd::Locale;
};

namespace controls {
using ui::platformText;
// "No Results for “query”" in the environment's language: the sentence an empty search shows.
std::string noResultsText(const std::string& query, const EnvironmentValues& environment);
}  // namespace controls

}  // namespace ui
