#pragma once

// "Share JSON" the way this desktop shares a file: a submenu headed by the theme's name whose
// "Save to File…" opens the save dialog of the theme's file and whose "Copy" puts the file's
// JSON text on the pasteboard, both in the interface language. A theme that cannot be encoded
// shares nothing and reports nothing.
//
//   ui::Menu(label, ui::Group({..., ThemeShareMenu{.theme = theme}, ...}))

#include "DODivadThemes/PelyxTheme.h"
#include "Platform/UI/Component.h"

struct ThemeShareMenu : ui::Component<ThemeShareMenu> {
    PelyxTheme theme;

    ui::View body(ui::Context& cx) const;
};
