/*
 * Encodes a theme through its theme file and returns contents, name and extension together, so a
 * caller gets a complete file or nothing.
 */
#include "PelyxStudioKit/Views/Themes/ThemeExport.h"

#include "PelyxStudioKit/Themes/ThemeFile.h"

std::optional<ui::ExportedFile> exportedThemeFile(const PelyxTheme& theme) {
    const ThemeFile file{theme};
    auto bytes = file.contents();
    if (!bytes) return std::nullopt;
    return ui::ExportedFile{.contents = std::move(bytes).value(),
                            .suggestedName = file.suggestedName(),
                            .fileExtension = ThemeFile::fileExtension};
}
