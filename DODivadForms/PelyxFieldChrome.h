#pragma once

#include <optional>
#include <string>

#include "Platform/UI/Shape.h"

class ResolvedPelyxTheme;

// The frame the kit's text-entry controls share (field scaffold, surface and ring), so the
// text field, secure field, text area, one-time-code field and search field look and speak
// alike. This header holds the shared pieces that are not views.
namespace PelyxFieldChrome {

// The outline of a field: a continuous rounded rectangle whose radius is the mean of the
// theme's small and medium radii (11 points with the default 8 and 14).
ui::RoundedRectangle shape(const ResolvedPelyxTheme& theme);

// The minimum height of a single-line field: 30 points on the desktop, 44 on touch platforms.
double minimumHeight(const ResolvedPelyxTheme& theme);

}  // namespace PelyxFieldChrome

// What a field speaks as its label: the label (empty when there is none) and, when the field
// is required, the kit's pattern "pelyx.required_field_label" filled with the label and the
// kit text "pelyx.required" ("Email, Required" in English; a language may reorder them).
std::string pelyxFieldAccessibilityLabel(const std::optional<std::string>& label, bool isRequired);
