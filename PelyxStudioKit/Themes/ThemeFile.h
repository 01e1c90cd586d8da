#pragma once

// The file form of one theme, as the studio exports and shares it: the kit's theme file (a JSON
// object of the theme, schema version 1, pretty-printed with sorted keys and unescaped slashes,
// at most 262,144 bytes), named after the theme's identifier with the "json" extension.
//
//   ThemeFile{theme}.contents()   // what the file exporter and the share menu write
//
// Reading is the kit's theme reader: its errors pass through unchanged; a document without
// contents is a corrupt file.

#include <optional>
#include <string>

#include "DODivadThemes/PelyxTheme.h"
#include "DODivadThemes/PelyxThemeError.h"
#include "Platform/Foundation/Result.h"

// Why a theme document could not be read: it had no regular contents, or the kit's reader
// refused them.
struct ThemeFileError {
    enum class Kind { corruptFile, theme };
    Kind kind = Kind::corruptFile;
    std::optional<PelyxThemeError> themeError;

    friend bool operator==(const ThemeFileError&, const ThemeFileError&) = default;
};

struct ThemeFile {
    static constexpr const char* fileExtension = "json";

    PelyxTheme theme;

    // Reads a document from its regular-file contents (none: the file is corrupt).
    static fnd::Result<ThemeFile, ThemeFileError> read(const std::optional<std::string>& contents);

    // The bytes of the file; the encoder's error passes through unchanged.
    fnd::Result<std::string, PelyxThemeError> contents() const;
    // The name offered for the file: the theme's identifier, without and with the extension.
    std::string suggestedName() const;
    std::string suggestedFileName() const;
};
