#include "PelyxStudioKit/Views/Themes/ThemeShareMenu.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Code/StudioPasteboard.h"
#include "PelyxStudioKit/Views/Themes/ThemeExport.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Containers/Section.h"
#include "Platform/UI/Context.h"
#include "Platform/UI/Controls/Menu.h"
#include "Platform/UI/Label.h"
#include "Platform/UI/Presentations/FileDialogs.h"
#include "Platform/UI/View.h"

ui::View ThemeShareMenu::body(ui::Context& cx) const {
    const std::optional<ui::ExportedFile> file = exportedThemeFile(theme);
    // The dialog opens from the item's own action: the menu, and this view with it, are gone by
    // the time the user answers.
    auto save = [services = &cx.services(), file] {
        if (file) ui::presentSaveDialog(*services, *file);
    };
    auto copy = [file] {
        if (file) StudioPasteboard::copy(file->contents);
    };
    return ui::Menu(
        ui::Label(StudioL10n::text("Share JSON"), "square.and.arrow.up"),
        ui::Section(theme.name,
                    ui::Group({ui::Button(ui::Label(StudioL10n::text("Save to File…"), "square.and.arrow.down"), save),
                               ui::Button(ui::Label(StudioL10n::text("Copy"), "doc.on.doc"), copy)})));
}
