#include "DescriptorTestSupport.h"

#include <array>
#include <utility>

#include <gtest/gtest.h>

#include "DODivadThemes/PelyxThemeKey.h"
#include "PelyxStudioKit/Descriptors/Scaffolding/InScene.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/EnvironmentKeys.h"
#include "Platform/UI/Stacks.h"

namespace descriptor_test {

namespace {

constexpr std::array<std::pair<PelyxColorToken, std::uint32_t>, 12> lightColors{{
    {PelyxColorToken::primary, 0xC00001},
    {PelyxColorToken::secondary, 0x0000C3},
    {PelyxColorToken::accent, 0x00C002},
    {PelyxColorToken::destructive, 0xD00009},
    {PelyxColorToken::success, 0x00A00A},
    {PelyxColorToken::warning, 0xB0B00B},
    {PelyxColorToken::background, 0xE0E0E7},
    {PelyxColorToken::surface, 0xF0F0F6},
    {PelyxColorToken::textPrimary, 0x101014},
    {PelyxColorToken::textSecondary, 0x505055},
    {PelyxColorToken::separator, 0xA0A0A8},
    {PelyxColorToken::focusRing, 0x0F0F0F},
}};

std::uint32_t colorOf(PelyxColorToken role, bool isDark) {
    for (const auto& [each, rgb] : lightColors) {
        if (each == role) return isDark ? (0xFFFFFF - rgb) : rgb;
    }
    return 0;
}

PelyxPalette palette(bool isDark) {
    PelyxPalette result;
    for (const auto& [role, rgb] : lightColors) result.set(role, PelyxRGBA::fromRgb(colorOf(role, isDark)));
    return result;
}

}  // namespace

const PelyxTheme& paletteTheme() {
    static const PelyxTheme theme("test-palette", "Test palette", "", PelyxAppearance::system, palette(false),
                                  palette(true));
    return theme;
}

std::string roleHex(PelyxColorToken role, bool isDark, double opacity) {
    const std::uint32_t rgb = colorOf(role, isDark);
    ui::ResolvedColor color{static_cast<float>(((rgb >> 16) & 0xFF) / 255.0),
                            static_cast<float>(((rgb >> 8) & 0xFF) / 255.0), static_cast<float>((rgb & 0xFF) / 255.0),
                            static_cast<float>(opacity)};
    return color.hex();
}

std::unique_ptr<ui::TestHost> host(const ui::View& view, const HostOptions& options) {
    return std::make_unique<ui::TestHost>(
        view, ui::TestHost::Options{
                  .size = options.size,
                  .environment =
                      [options](ui::EnvironmentValues& environment) {
                          environment.set<PelyxThemeKey>(paletteTheme());
                          environment.set<ui::ColorSchemeKey>(options.isDark ? ui::ColorScheme::dark
                                                                             : ui::ColorScheme::light);
                          environment.set<StudioPreviewIsBareKey>(options.isBare);
                          if (options.environment) options.environment(environment);
                      },
              });
}

namespace {

struct EditablePreview : ui::Component<EditablePreview> {
    ComponentDescriptor descriptor;
    InspectorValues initial;
    InspectorValueMap change;

    ui::View body(ui::Context& cx) const {
        const auto values = cx.state<InspectorValues>("values", initial);
        return ui::VStack({
            ui::Button("Apply change", [values, change = change] { values.set(values.get().applying(change)); }),
            descriptor.makePreview()(values.get()),
        });
    }
};

}  // namespace

ui::View editablePreview(const ComponentDescriptor& descriptor, const InspectorValues& values,
                         const InspectorValueMap& change) {
    return EditablePreview{.descriptor = descriptor, .initial = values, .change = change};
}

InspectorValues valuesOf(const ComponentDescriptor& descriptor, const std::string& variantID,
                         const InspectorValueMap& changes) {
    InspectorValues values = descriptor.defaultValues();
    for (const ComponentVariant& variant : descriptor.variants()) {
        if (variant.id == variantID) values = descriptor.values(variant);
    }
    return values.applying(changes);
}

void expectSnippets(const std::vector<SnippetCase>& cases) {
    for (const SnippetCase& c : cases) {
        const ComponentDescriptor descriptor = c.builder();
        EXPECT_EQ(descriptor.makeSnippet()(valuesOf(descriptor, c.variant, c.changes)), c.expected) << c.name;
    }
}

std::vector<const ui::display::FillPath*> fills(const ui::DisplayList& list) {
    return list.all<ui::display::FillPath>();
}

std::vector<const ui::display::StrokePath*> strokes(const ui::DisplayList& list) {
    return list.all<ui::display::StrokePath>();
}

std::vector<const ui::display::FillPath*> fillsOf(const ui::DisplayList& list, const std::string& hex) {
    std::vector<const ui::display::FillPath*> found;
    for (const auto* fill : fills(list)) {
        if (fill->paint.kind == ui::Paint::Kind::solid && fill->paint.color.hex() == hex) found.push_back(fill);
    }
    return found;
}

bool paints(const ui::DisplayList& list, const std::string& hex) {
    for (const auto* fill : fills(list)) {
        if (fill->paint.color.hex() == hex) return true;
    }
    for (const auto* stroke : strokes(list)) {
        if (stroke->paint.color.hex() == hex) return true;
    }
    for (const auto* symbol : list.all<ui::display::DrawSymbol>()) {
        if (symbol->primary.color.hex() == hex) return true;
    }
    return false;
}

std::vector<double> shadowOpacities(const ui::DisplayList& list) {
    std::vector<double> opacities;
    for (const auto* layer : list.all<ui::display::PushLayer>()) {
        if (layer->shadow) opacities.push_back(layer->shadow->color.opacity);
    }
    return opacities;
}

std::unique_ptr<ui::TestHost> previewHost(DescriptorBuilder builder, const std::string& variantID,
                                          const InspectorValueMap& changes, const HostOptions& options) {
    const ComponentDescriptor descriptor = builder();
    return host(descriptor.makePreview()(valuesOf(descriptor, variantID, changes)), options);
}

std::unique_ptr<ui::TestHost> editableHost(DescriptorBuilder builder, const InspectorValueMap& change,
                                           const HostOptions& options) {
    const ComponentDescriptor descriptor = builder();
    return host(editablePreview(descriptor, descriptor.defaultValues(), change), options);
}

}  // namespace descriptor_test
