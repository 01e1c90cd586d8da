#pragma once

// Helpers for the tests of the descriptors and their preview scenes: a theme whose palettes
// give every colour role its own colour (so drawn colours tell which role was used), a test
// host around a preview in light or dark appearance, and readers of what a frame painted.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "DODivadThemes/PelyxTheme.h"
#include "PelyxStudioKit/Descriptors/DescriptorRegistry.h"
#include "Platform/UI/DisplayList.h"
#include "Platform/UI/Testing/TestHost.h"

namespace descriptor_test {

// Light palette: primary #C00001, accent #00C002, secondary #0000C3, textPrimary #101014,
// textSecondary #505055, surface #F0F0F6, background #E0E0E7, separator #A0A0A8, destructive
// #D00009, success #00A00A, warning #B0B00B, focusRing #0F0F0F. Dark palette: the same roles
// with the components inverted (255 - c).
const PelyxTheme& paletteTheme();
// The resolved colour of a role of paletteTheme() in light or dark appearance, "#RRGGBBAA".
std::string roleHex(PelyxColorToken role, bool isDark = false, double opacity = 1);

struct HostOptions {
    // The detail screen's preview, in which most previews are checked.
    ui::Size size{800, 800};
    bool isDark = false;
    bool isBare = false;  // the playground's bare previews
    // Further settings of the window (text size, contrast...).
    std::function<void(ui::EnvironmentValues&)> environment;
};
// A test host showing `view` under paletteTheme().
std::unique_ptr<ui::TestHost> host(const ui::View& view, const HostOptions& options = {});

// A descriptor's preview as the detail screen shows it: built from values the test can change
// afterwards by tapping the button labelled "Apply change", which applies `change` to them,
// as an inspector edit would (the preview is rebuilt from the new values).
ui::View editablePreview(const ComponentDescriptor& descriptor, const InspectorValues& values,
                         const InspectorValueMap& change);

// The values of a descriptor: a variant's (none: the defaults) with some fields changed after.
InspectorValues valuesOf(const ComponentDescriptor& descriptor, const std::string& variantID,
                         const InspectorValueMap& changes = {});

// A test host showing the preview of `builder`'s descriptor at valuesOf(variantID, changes).
std::unique_ptr<ui::TestHost> previewHost(DescriptorBuilder builder, const std::string& variantID = "",
                                          const InspectorValueMap& changes = {}, const HostOptions& options = {});

// A test host showing the editablePreview of `builder`'s descriptor at its defaults.
std::unique_ptr<ui::TestHost> editableHost(DescriptorBuilder builder, const InspectorValueMap& change,
                                           const HostOptions& options = {});

// One expected snippet: the descriptor's values (a variant's, or the defaults, with changes)
// and the exact text.
struct SnippetCase {
    const char* name;
    DescriptorBuilder builder;
    std::string variant;
    InspectorValueMap changes;
    std::string expected;
};
void expectSnippets(const std::vector<SnippetCase>& cases);

// The solid fills and strokes of a frame, in drawing order.
std::vector<const ui::display::FillPath*> fills(const ui::DisplayList& list);
std::vector<const ui::display::StrokePath*> strokes(const ui::DisplayList& list);
// The fills painted in this colour ("#RRGGBBAA").
std::vector<const ui::display::FillPath*> fillsOf(const ui::DisplayList& list, const std::string& hex);
// Whether any fill, stroke or symbol of the frame uses this colour.
bool paints(const ui::DisplayList& list, const std::string& hex);
// The opacities of the shadows cast by layers of the frame, in drawing order.
std::vector<double> shadowOpacities(const ui::DisplayList& list);

}  // namespace descriptor_test
