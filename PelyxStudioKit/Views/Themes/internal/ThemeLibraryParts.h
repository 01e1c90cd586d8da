#pragma once

// The pieces of the theme library screen, each a small view of its own.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DODivadThemes/PelyxTheme.h"
#include "PelyxStudioKit/Model/StudioModel.h"
#include "PelyxStudioKit/Stores/ThemeStore.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/View.h"

namespace ThemeLibraryParts {

// The warning that the library file was damaged, read in part (naming where the original and
// its backup were kept), saved without a backup copy or not allowed to be opened, with "OK"
// clearing it for good.
ui::View recoveryNotice(const std::shared_ptr<StudioModel>& model, const ThemeStore::Notice& notice);

// What the screen's parts change: the theme open in the editor, and the alert's text (set to
// why the store refused a change).
struct LibraryBindings {
    ui::Binding<std::optional<PelyxTheme>> editing;
    ui::Binding<std::optional<std::string>> message;
};

// A titled grid of theme cards.
ui::View section(const std::string& title, const std::vector<PelyxTheme>& themes,
                 const std::shared_ptr<StudioModel>& model, const LibraryBindings& bindings);

// The toolbar's "Import theme" and "New theme" buttons.
ui::View toolbarButtons(const std::shared_ptr<StudioModel>& model, const ui::Binding<bool>& importing,
                        const LibraryBindings& bindings);

}  // namespace ThemeLibraryParts
