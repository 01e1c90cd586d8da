/*
 * Converts between a theme and its file bytes by handing both directions to PelyxThemeCodec, and
 * builds the offered names from the theme's identifier.
 */
#include "PelyxStudioKit/Themes/ThemeFile.h"

#include "DODivadThemes/PelyxThemeCodec.h"

fnd::Result<ThemeFile, ThemeFileError> ThemeFile::read(const std::optional<std::string>& contents) {
    // The default error has kind corruptFile and an empty themeError.
    if (!contents) return ThemeFileError{};
    auto decoded = PelyxThemeCodec::decode(*contents);
    if (!decoded) return ThemeFileError{.kind = ThemeFileError::Kind::theme, .themeError = decoded.error()};
    return ThemeFile{std::move(decoded).value()};
}

fnd::Result<std::string, PelyxThemeError> ThemeFile::contents() const { return PelyxThemeCodec::encode(theme); }

std::string ThemeFile::suggestedName() const { return theme.id.rawValue; }

std::string ThemeFile::suggestedFileName() const { return suggestedName() + "." + fileExtension; }
