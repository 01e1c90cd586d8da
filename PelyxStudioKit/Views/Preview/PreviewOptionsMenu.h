#pragma once

// The toolbar menu that changes the simulated preview conditions of a window: the theme of the
// previews (from the list given, in its order), the appearance, the backdrop, the density, the
// text size ("XS" ... "AX5", the same in every language), simulated Reduce Transparency,
// Reduce Motion and right-to-left layout, and a reset that returns every condition to its
// default but keeps the chosen theme. Each choice writes one field of the configuration and
// leaves the others. Identifier "preview-options".
//
//   PreviewOptionsMenu{.configuration = previewBinding, .themes = model->themes().allThemes()}

#include <array>
#include <string_view>
#include <vector>

#include "DODivadThemes/PelyxTheme.h"
#include "PelyxStudioKit/Preview/PreviewConfiguration.h"
#include "Platform/UI/Binding.h"
#include "Platform/UI/Component.h"

struct PreviewOptionsMenu : ui::Component<PreviewOptionsMenu> {
    ui::Binding<PreviewConfiguration> configuration;
    std::vector<PelyxTheme> themes;

    // The short labels of PreviewConfiguration::textSizes(), by index.
    static constexpr std::array<std::string_view, 12> textSizeLabels{"XS",   "S",   "M",   "L",   "XL",  "XXL",
                                                                     "XXXL", "AX1", "AX2", "AX3", "AX4", "AX5"};

    ui::View body(ui::Context& cx) const;
};
