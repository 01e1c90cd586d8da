#pragma once

#include <optional>
#include <string>

#include "DODivadMaps/PelyxMapPinContent.h"
#include "Platform/Foundation/Locale.h"

// The texts of a map pin. Pure functions.
namespace PelyxMapPinFormatting {

// The most characters (grapheme clusters) a text pin shows.
inline constexpr int textLimit = 4;

// The text without surrounding white space and new lines, cut to its first `textLimit`
// characters (an emoji or an accented letter counts as one).
std::string markerText(const std::string& text);

// The cap (at least 1) in the locale's number format followed by "+" when the count is above
// it; otherwise the count (at least 0) in that format (1,500 in English).
std::string clusterText(int count, int cap, const fnd::Locale& locale);

// What assistive technologies read: for a symbol the trimmed title (perhaps empty); for a
// text the trimmed title, or the whole text when there is none; for a cluster the kit's
// "Places: N" with the real count (not capped), after the trimmed title and ", " when there is one.
std::string accessibilityLabel(const PelyxMapPinContent& content, const std::optional<std::string>& title);

}  // namespace PelyxMapPinFormatting
