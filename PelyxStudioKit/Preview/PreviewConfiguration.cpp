/*
 * Resolves a preview's settings into the values used for drawing and converts them to and from
 * JSON. An unset density or text size, or the system appearance, means that nothing is overridden.
 * toJson and fromJson must use the same keys, and the two optional settings are left out of the
 * JSON when unset.
 */
#include "PelyxStudioKit/Preview/PreviewConfiguration.h"

#include <limits>

#include "DODivadCore/PelyxJsonCoding.h"

const std::array<ui::DynamicTypeSize, 12>& PreviewConfiguration::textSizes() {
    using Size = ui::DynamicTypeSize;
    // The order is part of the saved format, because textSizeIndex is a position in this list: 0
    // is xSmall, 3 is large and 11 is accessibility5. Reordering would change the meaning of
    // stored configurations.
    static const std::array<Size, 12> sizes{Size::xSmall,         Size::small,          Size::medium,
                                            Size::large,          Size::xLarge,         Size::xxLarge,
                                            Size::xxxLarge,       Size::accessibility1, Size::accessibility2,
                                            Size::accessibility3, Size::accessibility4, Size::accessibility5};
    return sizes;
}

std::optional<ui::DynamicTypeSize> PreviewConfiguration::dynamicTypeSize() const {
    // An index outside the list, such as -1 or 12, counts as no choice. The size is cast to int so
    // that the comparison stays signed.
    if (!textSizeIndex || *textSizeIndex < 0 || *textSizeIndex >= static_cast<int>(textSizes().size()))
        return std::nullopt;
    return textSizes()[static_cast<std::size_t>(*textSizeIndex)];
}

std::optional<ui::ColorScheme> PreviewConfiguration::colorScheme() const {
    switch (appearance) {
        case PelyxAppearance::system: return std::nullopt;
        case PelyxAppearance::light: return ui::ColorScheme::light;
        case PelyxAppearance::dark: return ui::ColorScheme::dark;
    }
    return std::nullopt;
}

// The theme is taken by value, so the caller's own copy keeps its density.
PelyxTheme PreviewConfiguration::applyingDensity(PelyxTheme theme) const {
    if (density) theme.density = *density;
    return theme;
}

PreviewBackdrop PreviewConfiguration::resolvedBackdrop(bool prefersStage) const {
    if (backdrop != PreviewBackdrop::automatic) return backdrop;
    // An explicit backdrop has returned above, so prefersStage matters just for automatic, which
    // is never itself returned.
    return prefersStage ? PreviewBackdrop::stage : PreviewBackdrop::themed;
}

// Theme, density and backdrop do not count here; density reaches the preview through the theme
// instead.
bool PreviewConfiguration::overridesEnvironment() const {
    return simulateReduceMotion || simulateReduceTransparency || rightToLeft || textSizeIndex.has_value() ||
           appearance != PelyxAppearance::system;
}

fnd::JsonValue PreviewConfiguration::toJson() const {
    fnd::JsonObject object{{"themeID", themeID.rawValue},
                           {"appearance", rawValue(appearance)},
                           {"backdrop", rawValue(backdrop)},
                           {"simulateReduceTransparency", simulateReduceTransparency},
                           {"simulateReduceMotion", simulateReduceMotion},
                           {"rightToLeft", rightToLeft}};
    if (density) object.emplace("density", rawValue(*density));
    if (textSizeIndex) object.emplace("textSizeIndex", *textSizeIndex);
    return object;
}

PreviewConfiguration PreviewConfiguration::fromJson(const fnd::JsonDecoder::Node& node) {
    PreviewConfiguration configuration;
    configuration.themeID = node.string("themeID");
    configuration.appearance = pelyxDecodeRawEnum<PelyxAppearance>(node.member("appearance"));
    configuration.backdrop = pelyxDecodeRawEnum<PreviewBackdrop>(node.member("backdrop"));
    if (const auto density = node.optionalMember("density"))
        configuration.density = pelyxDecodeRawEnum<PelyxDensity>(*density);
    // The bounds make the cast to int lossless but do not limit the index to the list;
    // dynamicTypeSize does that when the index is used.
    if (const auto index = node.optionalMember("textSizeIndex"))
        configuration.textSizeIndex =
            static_cast<int>(index->integer(std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    configuration.simulateReduceTransparency = node.boolean("simulateReduceTransparency");
    configuration.simulateReduceMotion = node.boolean("simulateReduceMotion");
    configuration.rightToLeft = node.boolean("rightToLeft");
    return configuration;
}
