#pragma once

// The file the theme exporter and the share menu offer for a theme: its theme file's contents,
// named after the theme's identifier with the "json" extension.

#include <optional>

#include "DODivadThemes/PelyxTheme.h"
#include "Platform/UI/Presentations/FileDialogs.h"

// None when the theme cannot be encoded (then nothing is written and nothing is reported).
std::optional<ui::ExportedFile> exportedThemeFile(const PelyxTheme& theme);
