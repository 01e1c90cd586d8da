#pragma once

// "Share JSON" the way this desktop shares a file: a submenu headed by the theme's name whose
// "Save to File…" asks the caller to open the save dialog of the theme's file, and whose
// "Copy" puts the file's JSON text on the pasteboard. The save dialog belongs to the view that
// shows the menu (a menu is gone once an item is chosen), which passes `saveToFile`.
//
//   themeShareMenu(theme, [savesFile] { savesFile.set(true); })

#include "DODivadThemes/PelyxTheme.h"
#include "Platform/UI/View.h"

#include <functional>

ui::View themeShareMenu(const PelyxTheme& theme, std::function<void()> saveToFile);
