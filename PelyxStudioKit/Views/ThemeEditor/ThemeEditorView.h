#pragma once

// The form in which one theme of the library is changed, shown by the library in a sheet
// inside a navigation stack. It edits a copy of the theme held in an undo history: nothing is
// stored until Save, which saves through the window's theme store, makes the saved theme the
// preview theme and closes; a refused save leaves the editor open, silent, with its edits.
// Close (and any other dismissal) drops the edits without asking.
//
// Sections, in order: the compare row (the sample with the edited theme, and with the theme as
// opened while "Compare" is on), Identity, Colours (light or dark palette, one row per role,
// "color-<role>"), Contrast (every validator finding), Typography, Spacing and shape, Motion,
// Liquid Glass, and the Swift code while "Show Swift code" is on. Toolbar: Close; Undo
// (Ctrl+Z, "theme-undo"), Redo (Ctrl+Shift+Z, "theme-redo"), the More menu (reset, export and
// share the JSON file, copy as Swift, show the code) and Save (Ctrl+S, "theme-save", disabled
// while the theme has an error). Texts are looked up; the theme's own texts are shown as they
// are.
//
//   ui::NavigationStack(ThemeEditorView{.model = model, .theme = theme, .onClose = close})

#include <functional>
#include <memory>
#include <string>

#include "DODivadThemes/PelyxTheme.h"
#include "PelyxStudioKit/Model/StudioModel.h"
#include "Platform/UI/Component.h"

struct ThemeEditorView : ui::Component<ThemeEditorView> {
    std::shared_ptr<StudioModel> model;
    PelyxTheme theme;  // the theme as opened
    std::function<void()> onClose;

    // The title of a colour role ("Primary", "Primary text"...), in the interface language.
    static std::string roleTitle(PelyxColorToken role);
    // The conditions of the editor's samples: the window's preview with the edited theme, light
    // or dark as the edited palette (never the system's), and the theme's own density.
    static PreviewConfiguration sampleConfiguration(PreviewConfiguration preview, const PelyxTheme& edited,
                                                    bool editsDark);

    ui::View body(ui::Context& cx) const;
};
