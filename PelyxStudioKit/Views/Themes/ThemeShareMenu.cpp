#include "PelyxStudioKit/Views/Themes/ThemeShareMenu.h"

#include "PelyxStudioKit/Localization/StudioL10n.h"
#include "PelyxStudioKit/Views/Code/StudioPasteboard.h"
#include "PelyxStudioKit/Views/Themes/ThemeFile.h"
#include "Platform/UI/UI.h"

ui::View themeShareMenu(const PelyxTheme& theme, std::function<void()> saveToFile)
{
    auto copy = [file = ThemeFile{theme}] {
        if (const auto exported = file.exported())
            StudioPasteboard::copy(exported->contents);
    };
    return ui::Menu(ui::Label(StudioL10n::text("Share JSON"), "square.and.arrow.up"),
                    ui::Section(theme.name, ui::Group({ui::Button(ui::Label(StudioL10n::text("Save to File…"), "square.and.arrow.down"),
                                                                  std::move(saveToFile)),
                                                       ui::Button(ui::Label(StudioL10n::text("Copy"), "doc.on.doc"), copy)})));
}
