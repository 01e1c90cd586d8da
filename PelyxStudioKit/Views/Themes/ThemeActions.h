#pragma once

// What can be done with one theme of the library, offered in the same order by a theme card's
// actions menu and its context menu: "Use in previews", "Edit" (custom themes), "Duplicate and
// edit", "Share JSON", "Copy as Swift" and "Delete" (custom themes; no confirmation). Edit and
// Duplicate and edit open the editor by setting `editing`; a copy the store cannot save opens
// nothing and adds no card, and, like a deletion the store cannot write, sets `message` to why.
//
//   ThemeActions{.model = model, .theme = theme, .editing = editing, .message = message}.items()

#include <memory>
#include <optional>
#include <string>

#include "DODivadThemes/PelyxTheme.h"
#include "PelyxStudioKit/Model/StudioModel.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/View.h"

struct ThemeActions {
    std::shared_ptr<StudioModel> model;
    PelyxTheme theme;
    ui::Binding<std::optional<PelyxTheme>> editing;
    // The library's alert text, set when the store refuses a change.
    ui::Binding<std::optional<std::string>> message;

    // The menu items, for a menu or a context menu.
    ui::View items() const;

    // The module the studio's Swift code imports besides the platform's own.
    static constexpr const char* swiftModule = "DODivadKit";
    // The theme as Swift source, as "Copy as Swift" and the editor's code section show it.
    static std::string swiftSource(const PelyxTheme& theme);
    // Makes `id` the preview theme of every preview of the window.
    static void usePreviewTheme(StudioModel& model, const PelyxThemeID& id);
};
