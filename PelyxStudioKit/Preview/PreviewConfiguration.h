#pragma once

// The simulated conditions under which every component preview of a window is drawn: the theme,
// light or dark appearance, the backdrop, a density and a text size overriding the theme's and
// the system's, and simulated Reduce Transparency, Reduce Motion and right-to-left layout. None
// of them changes a system setting; the preview canvas applies them to the preview only. A plain
// value; the studio model keeps one per window.

#include <array>
#include <optional>

#include "DODivadThemes/PelyxTheme.h"
#include "PelyxStudioKit/Preview/PreviewBackdrop.h"
#include "Platform/Foundation/JsonDecoder.h"
#include "Platform/Foundation/Result.h"
#include "Platform/UI/Color.h"
#include "Platform/UI/Font.h"

struct PreviewConfiguration {
    PelyxThemeID themeID{"system"};
    PelyxAppearance appearance = PelyxAppearance::system;
    PreviewBackdrop backdrop = PreviewBackdrop::automatic;
    std::optional<PelyxDensity> density;  // replaces the theme's density when set
    std::optional<int> textSizeIndex;     // position in textSizes; none follows the system
    bool simulateReduceTransparency = false;
    bool simulateReduceMotion = false;
    bool rightToLeft = false;

    // The twelve text sizes of the scale, smallest first: xSmall ... xxxLarge, then
    // accessibility1 ... accessibility5.
    static const std::array<ui::DynamicTypeSize, 12>& textSizes();

    // The size at textSizeIndex when it lies in 0...11; none otherwise (no override).
    std::optional<ui::DynamicTypeSize> dynamicTypeSize() const;
    // None for the system appearance, else the light or dark scheme.
    std::optional<ui::ColorScheme> colorScheme() const;
    // The theme with its density replaced when a density is set.
    PelyxTheme applyingDensity(PelyxTheme theme) const;
    // The configured backdrop; `automatic` becomes the stage or the themed background.
    PreviewBackdrop resolvedBackdrop(bool prefersStage) const;
    // Whether any simulated condition differs from the system: Reduce Motion, Reduce
    // Transparency, right to left, a text size, or an appearance other than system. Theme,
    // backdrop and density do not count.
    bool overridesEnvironment() const;

    // The field names are the keys; density and textSizeIndex are left out when absent. Reading
    // requires every other key and accepts those two as absent or null; failures are recorded
    // in the node's decoder.
    fnd::JsonValue toJson() const;
    static PreviewConfiguration fromJson(const fnd::JsonDecoder::Node& node);

    friend bool operator==(const PreviewConfiguration&, const PreviewConfiguration&) = default;
};
